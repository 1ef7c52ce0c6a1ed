/*
 * Hands every caller the same port set, created on first use with the notch check filled in.
 */
#include "heroes/redheroview/RedHeroViewPorts.h"

#include "platform/ScreenManager.h"

namespace Vek::Module::Hero {

RedHeroViewPorts& RedHeroViewPorts::Current() {
    static RedHeroViewPorts ports{.isNotched = &Core::ScreenManager::IsIPhoneX};
    return ports;
}

} // namespace Vek::Module::Hero
