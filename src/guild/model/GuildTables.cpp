#include "guild/model/GuildTables.h"

#include "data/config/ConfigManager.h"
#include "guild/model/GuildLevelTable.h"
#include "proto/GuildLevel.h"

#include <string>

namespace Vek::Module::Guild {
void RegisterGuildTables(Core::ConfigManager& manager) {
    manager.RegisterCustom<GuildConfig>();
    manager.Register<GuildAccessConfig>();
    manager.Register<GuildRecentConfig>();
    manager.Register<GuildRetrialConfig>();
    manager.Register<GuildCraft::GCraftText>();
    manager.Register<GuildCraft::GuildCraftCityConfig>();
}

std::span<const Core::RowClassInfo> GuildTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {
        Core::RowClassInfoOf<GuildAccessConfig>(),
        Core::RowClassInfoOf<GuildRecentConfig>(),
        Core::RowClassInfoOf<GuildRetrialConfig>(),
        Core::RowClassInfoOf<GuildCraft::GCraftText>(),
        Core::RowClassInfoOf<GuildCraft::GuildCraftCityConfig>(),
        // The level table's blob is the list of its rows, by position.
        {"Vek.Module.Guild.GuildLevel", GuildConfig::kAssetName, &Core::PB::GuildLevel::kDescriptor,
         [](const Core::PB::Message& row) {
             return std::to_string(static_cast<const Core::PB::GuildLevel&>(row).level());
         }},
    };
    return kClasses;
}

} // namespace Vek::Module::Guild
