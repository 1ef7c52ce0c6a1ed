/*
 * Carries the end of the camera's move animation to the tower's signal listeners, by way of a
 * message whose name the animator event and the handler share.
 */
#include "pve/towerview/TowerAnimationEvent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "pve/tower/TowerSignal.h"

namespace Vek::Module {

// An animator already on the object is left untouched.
void TowerAnimationEvent::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (!self->GetComponent<Engine::Animator>()) {
        auto* animator = self->AddComponent<Engine::Animator>();
        animator->AddState("Base Layer.Idle", 1.f, true);
        animator->defaultState = Engine::Animator::StringToHash("Base Layer.Idle");
        animator->AddState(kMoveState, kMoveSeconds);
        // An event exactly at the end would fall outside the state's last step.
        animator->AddEvent(kMoveState, kMoveSeconds * 0.99f, "OnTowerCameraMoveEnd");
    }
    // Registered outside the branch, so the event of an authored animator arrives here too.
    RegisterMessage("OnTowerCameraMoveEnd", [this](const std::any&) { OnTowerCameraMoveEnd(); });
}

void TowerAnimationEvent::OnTowerCameraMoveEnd() { TowerSignal::towerCameraMoveEnd.Dispatch(); }

} // namespace Vek::Module
