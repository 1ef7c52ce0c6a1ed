/*
 * Registers the campaign's chapter and level tables with the config manager and lists their row
 * classes.
 */
#include "pve/campaign/DungeonTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::Dungeon {

void RegisterDungeonTables(Core::ConfigManager& manager) {
    manager.Register<DungeonChapterConfig>();
    manager.Register<DungeonLevelConfig>();
}

std::span<const Core::RowClassInfo> DungeonTableRowClasses() {
    // Static, so the returned span stays valid after the call.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<DungeonChapterConfig>(),
                                                  Core::RowClassInfoOf<DungeonLevelConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Dungeon
