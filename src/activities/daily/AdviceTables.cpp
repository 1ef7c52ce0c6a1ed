/*
 * Registers the two advice tables with the config manager and lists their row classes.
 */
#include "activities/daily/AdviceTables.h"

#include "data/config/ConfigManager.h"

#include <string>

namespace Vek::Module::Activity {
void RegisterAdviceTables(Core::ConfigManager& manager) {
    manager.Register<AdviceConfig>();
    manager.Register<AqConfig>();
}

std::span<const Core::RowClassInfo> AdviceTableRowClasses() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<AdviceConfig>(),
                                                  Core::RowClassInfoOf<AqConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Activity
