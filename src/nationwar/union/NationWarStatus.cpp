/*
 * Each setter stores the new value before it raises its event, so a handler that reads the status
 * back already sees the change.
 */
#include "nationwar/union/NationWarStatus.h"

namespace Vek::Module::NationWar {

void NationWarStatus::state(int value) {
    if (value == state_) return;
    state_ = value;
    OnStateChange();
}

void NationWarStatus::unionState(int value) {
    if (value == unionState_) return;
    unionState_ = value;
    OnStateChange();
}

void NationWarStatus::targetCountry(int value) {
    if (value == targetCountry_) return;
    targetCountry_ = value;
    OnAllyChange();
}

} // namespace Vek::Module::NationWar
