#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"

namespace Vek::Module::NationWar {

GlobalPVPExViewPorts& GlobalPVPExViewPorts::Current() {
    static GlobalPVPExViewPorts ports;
    return ports;
}

GlobalPVPExService* GlobalPVPExViewService() {
    const GlobalPVPExViewPorts& ports = GlobalPVPExViewPorts::Current();
    return ports.service ? ports.service() : nullptr;
}

void GlobalPVPExSysmsg(int id) {
    if (GlobalPVPExViewPorts::Current().sysmsg) GlobalPVPExViewPorts::Current().sysmsg(id);
}

bool GlobalPVPExClickGuard::Passes() {
    const GlobalPVPExViewPorts& ports = GlobalPVPExViewPorts::Current();
    const double now = ports.now ? ports.now() : 0.0;
    if (last_ && now - *last_ < kSeconds) return false;
    last_ = now;
    return true;
}

} // namespace Vek::Module::NationWar
