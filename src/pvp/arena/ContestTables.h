#pragma once
// The arena's reward table: bands of final ranks by team, keyed by the first rank of
// the band + type * 10000.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "data/config/ConstVars.h"
#include "proto/ContestRankConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(ContestRankConfig, "Vek.Module.Contest", "contest", std::int32_t,
               (row.ranks.empty() ? 0 : row.ranks.front()) + row.type() * 10000);

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::NationWar {

using ContestRankConfig = Core::PB::ContestRankConfig;
using ContestRankTable = Core::ConfigSet<std::int32_t, ContestRankConfig>;

// The first row of the table (in table order) whose band for team `team` holds `rank`:
// {first} holds only first, {first, 0} every rank from any, {first, last} first to last.
const ContestRankConfig* FindRewardBand(const ContestRankTable& table, int team, int rank);

void RegisterContestTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> ContestTableRowClasses();

} // namespace Vek::Module::NationWar
