#include "nationwar/cards/NationWarCardVO.h"

#include "engine/time/Time.h"

#include <cmath>

namespace Vek::Module::NationWar {

CardCooldown& CardCooldown::operator=(float seconds) {
    seconds_ = seconds;
    stamp_ = Engine::Time::RealtimeSinceStartup();
    return *this;
}

CardCooldown::operator float() const {
    // Whole seconds only: the cool-down steps once a second, as the server counts it.
    return seconds_ - std::trunc(static_cast<float>(Engine::Time::RealtimeSinceStartup() - stamp_));
}

} // namespace Vek::Module::NationWar
