/*
 * Keeps one shared set of ports, created on first use, and looks up the union service through it,
 * giving null while that port is unset.
 */
#include "nationwar/unionview/NWThpViewPorts.h"

namespace Vek::Module::NationWar {

NWThpViewPorts& NWThpViewPorts::Current() {
    static NWThpViewPorts ports;
    return ports;
}

NWUnionService* UnionService() {
    const NWThpViewPorts& ports = NWThpViewPorts::Current();
    return ports.service ? ports.service() : nullptr;
}

} // namespace Vek::Module::NationWar
