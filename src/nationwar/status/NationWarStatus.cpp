/*
 * Stores each new value before raising its hook, so a listener that reads the status back sees the
 * new value.
 */
#include "nationwar/status/NationWarStatus.h"

#include "engine/time/Time.h"

namespace Vek::Module::NationWar {

void NationWarStatus::state(int value) {
    if (value == state_) return;
    state_ = value;
    OnStateChange();
}

void NationWarStatus::UnionStatus(int value) {
    if (value == unionState_) return;
    unionState_ = value;
    OnUnionStateChange();
}

void NationWarStatus::targetCountry(int value) {
    if (value == targetCountry_) return;
    targetCountry_ = value;
    OnAllyChange();
}

double NationWarStatus::openCd() const {
    // Set to 60 at real time 100, this reads 45 at time 115 and -5 at 165.
    return openCd_ - (Engine::Time::RealtimeSinceStartup() - openTimeStamp);
}

void NationWarStatus::openCd(double seconds) {
    openCd_ = seconds;
    openTimeStamp = Engine::Time::RealtimeSinceStartup();
}

void NationWarStatus::Clear() {
    state(kClosed);
    UnionStatus(kUnionClosed);
    allyCountry = {3, 3};
    targetCountry_ = kNoTarget;
    // The old time stamp stays, so the getter then reads zero or below.
    openCd_ = 0;
}

} // namespace Vek::Module::NationWar
