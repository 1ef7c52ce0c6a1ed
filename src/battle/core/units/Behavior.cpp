#include "battle/core/units/Behavior.h"

#include "battle/core/units/UnitAI.h"

namespace Vek::Module::Battle {

void Behavior::OnCreate() { unit = GetGameObject()->GetComponent<UnitAI>(); }

void Behavior::Enter() {
    if (entered) return;
    SetEnabled(true);
    entered = true;
    HandleEnter();
    OnEnter.Dispatch(this);
}

void Behavior::Exit() {
    if (!entered) return;
    entered = false;
    SetEnabled(false);
    HandleExit();
    OnExit.Dispatch(this);
    if (auto* master = GetGameObject()->GetComponent<BehaviorMaster>()) master->Exited(*this);
}

void Behavior::Pause() {
    SetEnabled(false);
    paused = true;
}

void Behavior::Resume() {
    if (!paused) return;
    SetEnabled(true);
    paused = false;
}

void BehaviorMaster::Enter(Behavior& behavior) {
    if (behavior.entered) return;
    const int layer = static_cast<int>(behavior.layer);
    behavior.Enter();
    if (Behavior* previous = current_[layer]; previous != nullptr && previous != &behavior) previous->Exit();
    current_[layer] = &behavior;
}

void BehaviorMaster::Exited(Behavior& behavior) {
    Behavior*& current = current_[static_cast<int>(behavior.layer)];
    if (current == &behavior) current = nullptr;
}

void BehaviorMaster::ExitLayer(BehaviorLayer layer) {
    if (Behavior* current = current_[static_cast<int>(layer)]) current->Exit();
}

void BehaviorMaster::Pause() {
    for (Behavior* current : current_)
        if (current != nullptr) current->Pause();
}

void BehaviorMaster::Resume() {
    for (Behavior* current : current_)
        if (current != nullptr) current->Resume();
}

} // namespace Vek::Module::Battle
