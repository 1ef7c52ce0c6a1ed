#include "nationwar/cards/NationWarCardVO.h"

#include "engine/time/Time.h"

namespace Vek::Module::NationWar {

CardCooldown& CardCooldown::operator=(float seconds) {
    seconds_ = seconds;
    stamp_ = Engine::Time::RealtimeSinceStartup();
    return *this;
}

CardCooldown::operator float() const {
    return seconds_ - static_cast<float>(Engine::Time::RealtimeSinceStartup() - stamp_);
}

} // namespace Vek::Module::NationWar
