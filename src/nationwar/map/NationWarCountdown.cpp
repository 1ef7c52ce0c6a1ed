/*
 * Turns a stored number of seconds and the moment of storing into the time left at each reading,
 * so nothing has to tick it down.
 */
#include "nationwar/map/NationWarCountdown.h"

#include "engine/time/Time.h"

#include <cmath>

namespace Vek::Module::NationWar {

NationWarCountdown::NationWarCountdown() : stamp_(Engine::Time::RealtimeSinceStartup()) {}

NationWarCountdown::NationWarCountdown(double seconds) { Set(seconds); }

void NationWarCountdown::Set(double seconds) {
    seconds_ = seconds;
    stamp_ = Engine::Time::RealtimeSinceStartup();
}

double NationWarCountdown::Get() const {
    // With 10 stored and 2.7 seconds elapsed this gives 8, GetExact 7.3.
    return seconds_ - std::floor(Engine::Time::RealtimeSinceStartup() - stamp_);
}

double NationWarCountdown::GetExact() const {
    return seconds_ - (Engine::Time::RealtimeSinceStartup() - stamp_);
}

} // namespace Vek::Module::NationWar
