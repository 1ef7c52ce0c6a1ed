#pragma once
// What the second tournament's windows ask of the program (set by the application's
// wiring; unset ports do nothing and read none), and the one-second click guard its
// buttons and cells share.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class ActControlConfig;
}

namespace Vek::Module::NationWar {

class GlobalPVPExService;

struct GlobalPVPExViewPorts {
    std::function<GlobalPVPExService*()> service;
    // The schedule text of an activity row (GlobalPVPExSchedule's long form).
    std::function<std::string(int row, const std::string& prefix)> schedule;
    // A row of the activity schedule, or null when the table lacks it.
    std::function<const Core::PB::ActControlConfig*(int row)> activityRow;
    // The own account's sex (0 or 1).
    std::function<int()> ownSex;
    std::function<void(int id)> sysmsg;
    std::function<void(int menu, int parameter)> openMenuWith;
    std::function<void(int menu)> openMenu;
    std::function<void(int menu, std::vector<std::any> parameters)> openMenuWithAll;
    std::function<bool()> notchedScreen;
    std::function<void(int ruleType)> openRule;
    // Seconds of real time, for the click guards.
    std::function<double()> now;
    static GlobalPVPExViewPorts& Current();
};

GlobalPVPExService* GlobalPVPExViewService();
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
