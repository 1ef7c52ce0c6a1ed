/*
 * Holds the single set of ports the second tournament's windows share and wraps the common
 * lookups, so that an unset port yields null or does nothing.
 */
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"

#include "activities/schedule/ActControlService.h"

namespace Vek::Module::NationWar {

GlobalPVPExViewPorts& GlobalPVPExViewPorts::Current() {
    static GlobalPVPExViewPorts ports;
    return ports;
}

GlobalPVPExService* GlobalPVPExViewService() {
    const GlobalPVPExViewPorts& ports = GlobalPVPExViewPorts::Current();
    return ports.service ? ports.service() : nullptr;
}

const Core::PB::ActControlConfig* GlobalPVPExActivityRow(int row) {
    const GlobalPVPExViewPorts& ports = GlobalPVPExViewPorts::Current();
    Activity::ActControlService* actControlService =
        ports.actControlService ? ports.actControlService() : nullptr;
    Activity::ActControlConfigSet* table =
        actControlService ? actControlService->ActControlConfigSet_() : nullptr;
    return table ? (*table)[row] : nullptr;
}

void GlobalPVPExSysmsg(int id) {
    if (GlobalPVPExViewPorts::Current().sysmsg) GlobalPVPExViewPorts::Current().sysmsg(id);
}

bool GlobalPVPExClickGuard::Passes() {
    const GlobalPVPExViewPorts& ports = GlobalPVPExViewPorts::Current();
    const double now = ports.now ? ports.now() : 0.0;
    // A refused click does not move the time: after a pass at 10.0, a click at 10.6 is refused and
    // one at 11.0 passes. Without a clock the time stays 0, so just the first click passes.
    if (last_ && now - *last_ < kSeconds) return false;
    last_ = now;
    return true;
}

} // namespace Vek::Module::NationWar
