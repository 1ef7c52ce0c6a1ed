/*
 * Registers the card table's row type and lends out its class info; the static array keeps the
 * returned span valid.
 */
#include "activities/daily/DailyTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::Activity {

void RegisterDailyTables(Core::ConfigManager& manager) { manager.Register<DailyConfig>(); }

std::span<const Core::RowClassInfo> DailyTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<DailyConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Activity
