/*
 * Finds exits by comparing two frames: colliders held in inside_ that no longer overlap the volume
 * have left, and their objects are destroyed.
 */
#include "devtools/demo/DeathZone.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Physics.h"

#include <algorithm>

namespace Vek::Module::DevTools {

void DeathZone::Update() {
    auto* volume = GetGameObject()->GetComponent<Engine::SphereCollider>();
    if (!volume) return;
    std::vector<Engine::Ref<Engine::SphereCollider>> now;
    for (Engine::SphereCollider* collider : Engine::Physics::OverlapCollider(*volume))
        now.emplace_back(collider);
    for (const auto& was : inside_) {
        Engine::SphereCollider* collider = was.Get();
        // The object may have been destroyed elsewhere since the last frame, leaving nothing to
        // remove.
        if (!collider) continue;
        const bool stays =
            std::any_of(now.begin(), now.end(), [collider](const auto& is) { return is.Get() == collider; });
        if (!stays) OnTriggerExit(*collider);
    }
    // Replaced only after the comparison, which needs the previous frame's set.
    inside_ = std::move(now);
}

void DeathZone::OnTriggerExit(Engine::SphereCollider& other) {
    Engine::Object::Destroy(other.GetGameObject());
}

} // namespace Vek::Module::DevTools
