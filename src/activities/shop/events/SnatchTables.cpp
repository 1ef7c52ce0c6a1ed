/*
 * Registers the snatch reward table with the config manager and lists its row class.
 */
#include "activities/shop/events/SnatchTables.h"

#include "data/config/ConfigManager.h"

#include <string>

namespace Vek::Module::Snatch {

void RegisterSnatchTables(Core::ConfigManager& manager) { manager.Register<SnatchRewardConfig>(); }

std::span<const Core::RowClassInfo> SnatchTableRowClasses() {
    // Static, because the returned span only points at the array.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<SnatchRewardConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Snatch
