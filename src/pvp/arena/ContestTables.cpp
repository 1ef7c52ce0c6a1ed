/*
 * Finds the reward row for a team's final rank, and gives the config manager the row class that
 * the table is loaded with.
 */
#include "pvp/arena/ContestTables.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"

namespace Vek::Module::NationWar {

namespace {
constexpr int kFinalTypeBase = 2;
}

const ContestRankConfig* FindRewardBand(const ContestRankTable& table, int team, int rank) {
    for (const ContestRankConfig& row : table.Values()) {
        Core::Debugger::Log(std::to_string(Core::ConfigRow<ContestRankConfig>::KeyOf(row)) +
                            " config.type = " + std::to_string(row.type()));
        // Team 0 matches rows of type 2 and team 1 rows of type 3. A row without ranks has no
        // first rank to read, so it is passed over.
        if (row.type() != team + kFinalTypeBase || row.ranks.empty()) continue;
        const int first = row.ranks[0];
        if (rank == first) return &row;
        if (row.ranks.size() < 2) continue;
        // With ranks {4, 10}, rank 7 is taken here, while rank 11 goes on to the next row.
        const int last = row.ranks[1];
        // An open band takes every rank: the table's order decides which band comes first.
        if (last == 0 || (first <= rank && rank <= last)) return &row;
    }
    return nullptr;
}

void RegisterContestTables(Core::ConfigManager& manager) { manager.Register<ContestRankConfig>(); }

std::span<const Core::RowClassInfo> ContestTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<ContestRankConfig>()};
    return kClasses;
}

} // namespace Vek::Module::NationWar
