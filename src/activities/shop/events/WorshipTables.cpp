/*
 * Registers both worship tables with the config manager and lists their row classes.
 */
#include "activities/shop/events/WorshipTables.h"

#include "data/config/ConfigManager.h"

#include <string>

namespace Vek::Module::Worship {
void RegisterWorshipTables(Core::ConfigManager& manager) {
    manager.Register<WorshipConfig>();
    manager.Register<WorshipGeemConfig>();
}

std::span<const Core::RowClassInfo> WorshipTableRowClasses() {
    // Static, because the returned span only points at the array and must outlive this call.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<WorshipConfig>(),
                                                  Core::RowClassInfoOf<WorshipGeemConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Worship
