/*
 * Runs the life of unit behaviours and keeps at most one current per layer. A switch goes through
 * the master's Enter, which enters the new behaviour, then exits the one its layer held and stores
 * the new one; each exit reports back to the master so the slot is emptied.
 */
#include "battle/core/units/Behavior.h"

#include "battle/core/units/UnitAI.h"

namespace Vek::Module::Battle {

void Behavior::OnCreate() { unit = GetGameObject()->GetComponent<UnitAI>(); }

void Behavior::Enter() {
    if (_isEntered) return;
    // Entered in the world's start phase, a behaviour of the step's units starts at once.
    enabled(true);
    // Set before the handlers, so an Exit called from inside HandleEnter is carried out and a
    // nested Enter returns at once.
    _isEntered = true;
    HandleEnter();
    OnEnter.Dispatch(this);
}

void Behavior::Exit() {
    if (!_isEntered) return;
    _isEntered = false;
    SetEnabled(false);
    HandleExit();
    OnExit.Dispatch(this);
    if (BehaviorMaster* master = master_.Get()) master->OnBehaviorExit(*this);
}

void Behavior::Pause() {
    if (_isPaused) return;
    _isPaused = true;
    SetEnabled(false);
}

void Behavior::Resume() {
    if (!_isPaused) return;
    _isPaused = false;
    enabled(true);
}

void BehaviorMaster::Enter(Behavior& behavior) {
    if (behavior.isEntered()) return;
    behavior.Enter();
    OnBehaviorEnter(behavior);
}

void BehaviorMaster::OnBehaviorEnter(Behavior& behavior) {
    Behavior*& current = currentBehaviorDict[static_cast<int>(behavior.layer)];
    if (current != nullptr && current != &behavior) current->Exit();
    current = &behavior;
}

void BehaviorMaster::OnBehaviorExit(Behavior& behavior) {
    Behavior*& current = currentBehaviorDict[static_cast<int>(behavior.layer)];
    // A behaviour that is not its layer's current one leaves the slot alone when it exits.
    if (current == &behavior) current = nullptr;
}

Behavior* BehaviorMaster::ClearLayer(BehaviorLayer layer) {
    // Copied before the exit, which nulls the slot through OnBehaviorExit.
    Behavior* current = currentBehaviorDict[static_cast<int>(layer)];
    if (current != nullptr && current->isEntered()) current->Exit();
    return current;
}

void BehaviorMaster::Pause() {
    for (Behavior* current : currentBehaviorDict)
        if (current != nullptr) current->Pause();
}

void BehaviorMaster::Resume() {
    for (Behavior* current : currentBehaviorDict)
        if (current != nullptr) current->Resume();
}

} // namespace Vek::Module::Battle
