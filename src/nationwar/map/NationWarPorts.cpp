/*
 * Hands out one process-wide set, built on the first call.
 */
#include "nationwar/map/NationWarPorts.h"

namespace Vek::Module::NationWar {

NationWarPorts& NationWarPorts::Shared() {
    static NationWarPorts ports;
    return ports;
}

} // namespace Vek::Module::NationWar
