/*
 * Makes the two farm tables known to the config manager and lists their row classes. A new farm
 * table has to be added to both functions, which are kept apart by hand.
 */
#include "player/farm/FarmTables.h"

#include "data/config/ConfigManager.h"
#include "proto/MessageDescriptor.h"

#include <string>

namespace Vek::Module::Farmland {
void RegisterFarmTables(Core::ConfigManager& manager) {
    manager.Register<FarmBlockConfig>();
    manager.Register<FarmLevelConfig>();
}

std::span<const Core::RowClassInfo> FarmTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<FarmBlockConfig>(),
                                                  Core::RowClassInfoOf<FarmLevelConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Farmland
