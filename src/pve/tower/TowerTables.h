#pragma once
// The tower's tables: bosses and their skill cards by id, floors by "type_level", and the
// floors' rewards by lord level written as text.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/TowerBossConfig.h"
#include "proto/TowerCardConfig.h"
#include "proto/TowerLevelConfig.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module {
// Floor 15 of variant 2 has the key "2_15".
inline std::string TowerLevelKey(std::int32_t type, std::int32_t level) {
    return std::to_string(type) + "_" + std::to_string(level);
}
} // namespace Vek::Module

VEK_CONFIG_ROW(TowerBossConfig, "Vek.Module", "tower_boss", std::int32_t, row.bossId());
VEK_CONFIG_ROW(TowerCardConfig, "Vek.Module", "tower_card", std::int32_t, row.id());
VEK_CONFIG_ROW(TowerLevelConfig, "Vek.Module", "tower_level", std::string,
               Vek::Module::TowerLevelKey(row.type(), row.level()));

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module {

using TowerBossConfig = Core::PB::TowerBossConfig;
using TowerCardConfig = Core::PB::TowerCardConfig;
using TowerLevelConfig = Core::PB::TowerLevelConfig;
using TowerBossTable = Core::ConfigSet<std::int32_t, TowerBossConfig>;
using TowerCardTable = Core::ConfigSet<std::int32_t, TowerCardConfig>;
using TowerLevelTable = Core::ConfigSet<std::string, TowerLevelConfig>;

struct TowerItemNum {
    int id = 0, num = 0;
    bool operator==(const TowerItemNum&) const = default;
};

// The rewards of a "#"-separated text for a lord level: a segment "L$list" counts from
// level L on, a bare list always; the last qualifying segment wins. A list is entries
// "id,count" separated by "|" (a missing or bad number reads 0). None for an empty text
// or when no segment qualifies.
std::optional<std::vector<TowerItemNum>> RewardsForLevel(std::string_view text, int lordLevel);
inline std::optional<std::vector<TowerItemNum>> eliteRewards_Level(const TowerLevelConfig& row,
                                                                   int lordLevel) {
    return RewardsForLevel(row.eliteRewardsStr(), lordLevel);
}
inline std::optional<std::vector<TowerItemNum>> unparalleledRewards_Level(const TowerLevelConfig& row,
                                                                          int lordLevel) {
    return RewardsForLevel(row.unparalleledRewardStr(), lordLevel);
}

void RegisterTowerTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> TowerTableRowClasses();

} // namespace Vek::Module
