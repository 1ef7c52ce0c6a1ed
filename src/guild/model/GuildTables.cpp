/*
 * Registers the guild's tables with the configuration manager, describes their row classes and
 * reads two values out of loaded rows. Registration and description are separate hand-kept lists,
 * neither derived from the other, so a table that needs both must be entered in both. The two
 * readers at the end answer with an empty result when the row or entry asked for does not exist.
 */
#include "guild/model/GuildTables.h"

#include "data/config/ConfigManager.h"
#include "guild/model/GuildLevelTable.h"
#include "guild/model/GuildPldTables.h"
#include "guild/model/GuildWarTables.h"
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
    manager.Register<GuildWar::GWConfig>();
    manager.Register<GuildWar::GWCardConfig>();
    manager.Register<GuildWar::GWRewardConfig>();
    manager.Register<GuildPlunder::GPNpcLegion>();
    manager.Register<GuildPlunder::GPQuestConfig>();
    manager.Register<GuildPlunder::GPRewardConfig>();
}

std::span<const Core::RowClassInfo> GuildTableRowClasses() {
    // Static because the returned span only points at the array; with a local one it would dangle
    // once the function returns.
    static const Core::RowClassInfo kClasses[] = {
        Core::RowClassInfoOf<GuildAccessConfig>(),
        Core::RowClassInfoOf<GuildRecentConfig>(),
        Core::RowClassInfoOf<GuildRetrialConfig>(),
        Core::RowClassInfoOf<GuildCraft::GCraftText>(),
        Core::RowClassInfoOf<GuildCraft::GuildCraftCityConfig>(),
        Core::RowClassInfoOf<GuildCraft::GCraftCartPathConfig>(),
        Core::RowClassInfoOf<GuildCraft::GCraftEventConfig>(),
        Core::RowClassInfoOf<GuildCraft::GCraftNimbusConfig>(),
        Core::RowClassInfoOf<GuildCraft::GCraftSkillConfig>(),
        Core::RowClassInfoOf<GuildCraft::WarfareScoreReward>(),
        Core::RowClassInfoOf<Core::PB::GuildCraftQuestConfig>(),
        Core::RowClassInfoOf<GuildWar::GWConfig>(),
        Core::RowClassInfoOf<GuildWar::GWCardConfig>(),
        Core::RowClassInfoOf<GuildWar::GWRewardConfig>(),
        Core::RowClassInfoOf<GuildPlunder::GPNpcLegion>(),
        Core::RowClassInfoOf<GuildPlunder::GPQuestConfig>(),
        Core::RowClassInfoOf<GuildPlunder::GPRewardConfig>(),
        // The level table's blob is the list of its rows, by position.
        {"Vek.Module.Guild.GuildLevel", GuildConfig::kAssetName, &Core::PB::GuildLevel::kDescriptor,
         [](const Core::PB::Message& row) {
             // The cast is unchecked and relies on this entry's descriptor, which names GuildLevel
             // as the row's type. The key is the level written as decimal text.
             return std::to_string(static_cast<const Core::PB::GuildLevel&>(row).level());
         }},
    };
    return kClasses;
}

} // namespace Vek::Module::Guild

namespace Vek::Module::GuildWar {

// `level` is a zero-based index into hideNum, and one outside it gives an empty list. The pieces
// stay text and empty ones are dropped: "3,,5" gives "3" and "5".
std::vector<std::string> hideNums(const GWConfig& row, int level) {
    std::vector<std::string> positions;
    if (level < 0 || static_cast<std::size_t>(level) >= row.hideNum.size()) return positions;
    const std::string& text = row.hideNum[static_cast<std::size_t>(level)];
    std::size_t start = 0;
    // `<=` admits the one position past the end that a trailing comma leaves. For "3," the second
    // pass starts at 2, finds no comma and no text, and breaks.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start) positions.push_back(text.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return positions;
}

} // namespace Vek::Module::GuildWar

namespace Vek::Module::GuildCraft {

// A table that is not there and an id without a row both answer nullopt. The name is returned as
// its own string, so it stays valid after `cities` goes out of scope.
std::optional<std::string> CityName(Core::ConfigManager& manager, int id) {
    const auto cities = manager.GetConfig<std::int32_t, GuildCraftCityConfig>();
    const GuildCraftCityConfig* row = cities ? (*cities)[id] : nullptr;
    if (!row) return std::nullopt;
    return row->cityname();
}

} // namespace Vek::Module::GuildCraft
