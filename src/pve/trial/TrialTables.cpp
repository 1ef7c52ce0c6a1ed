/*
 * Registers the trial table with the configuration manager, lists its row class and flattens one
 * row's rewards into a single list of ids and counts.
 */
#include "pve/trial/TrialTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::Trial {

std::vector<RewardEntry> TotalReward(const TrialConfig& row) {
    std::vector<RewardEntry> list;
    if (row.firstreward) list.push_back({row.firstreward->id(), row.firstreward->num()});
    for (const auto& reward : row.specialreward) list.push_back({reward.id(), reward.num()});
    for (const auto& reward : row.normalreward) list.push_back({reward.id(), reward.num()});
    return list;
}

void RegisterTrialTables(Core::ConfigManager& manager) { manager.Register<TrialConfig>(); }

std::span<const Core::RowClassInfo> TrialTableRowClasses() {
    // Static, because the returned span only points at the array and does not own it.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<TrialConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Trial
