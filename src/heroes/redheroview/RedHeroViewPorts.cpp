#include "heroes/redheroview/RedHeroViewPorts.h"

namespace Vek::Module::Hero {

RedHeroViewPorts& RedHeroViewPorts::Current() {
    static RedHeroViewPorts ports;
    return ports;
}

} // namespace Vek::Module::Hero
