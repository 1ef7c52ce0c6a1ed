#pragma once
// What the second tournament's windows ask of the program (set by the application's
// wiring; unset ports do nothing and read none), and the one-second click guard its
// buttons and cells share.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "core/Hook.h"

namespace Vek::Core::PB {
class ActControlConfig;
}

namespace Vek::Module::Activity {
class ActControlService;
}

namespace Vek::Module::NationWar {

class GlobalPVPExService;

struct GlobalPVPExViewPorts {
    Core::Hook<GlobalPVPExService*()> service{"GlobalPVPExViewPorts.service"};
    // The activity schedule, whose rows time the tournament's phases.
    Core::Hook<Activity::ActControlService*()> actControlService{"GlobalPVPExViewPorts.actControlService"};
    // The own account's sex (0 or 1).
    Core::Hook<int()> ownSex{"GlobalPVPExViewPorts.ownSex"};
    Core::Hook<void(int id)> sysmsg{"GlobalPVPExViewPorts.sysmsg"};
    Core::Hook<void(int menu, int parameter)> openMenuWith{"GlobalPVPExViewPorts.openMenuWith"};
    Core::Hook<void(int menu)> openMenu{"GlobalPVPExViewPorts.openMenu"};
    Core::Hook<void(int menu, std::vector<std::any> parameters)> openMenuWithAll{
        "GlobalPVPExViewPorts.openMenuWithAll"};
    Core::Hook<bool()> notchedScreen{"GlobalPVPExViewPorts.notchedScreen"};
    Core::Hook<void(int ruleType)> openRule{"GlobalPVPExViewPorts.openRule"};
    // Seconds of real time, for the click guards.
    Core::Hook<double()> now{"GlobalPVPExViewPorts.now"};
    static GlobalPVPExViewPorts& Current();
};

GlobalPVPExService* GlobalPVPExViewService();
// A row of the activity schedule, or null without the schedule or when its table lacks it.
const Core::PB::ActControlConfig* GlobalPVPExActivityRow(int row);
void GlobalPVPExSysmsg(int id);

// Passes a click unless the last passed one came less than a second ago; the first passes.
class GlobalPVPExClickGuard {
public:
    static constexpr double kSeconds = 1.0;
    bool Passes();

private:
    std::optional<double> last_;
};

} // namespace Vek::Module::NationWar
