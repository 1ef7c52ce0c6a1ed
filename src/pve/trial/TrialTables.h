#pragma once
// The trial's table: one row per level of a step, keyed level + step * 1000.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/TrialConfig.h"

#include <cstdint>
#include <span>
#include <vector>

VEK_CONFIG_ROW(TrialConfig, "Vek.Module.Trial", "trial", std::int32_t, row.level() + row.step() * 1000);

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Trial {

using TrialConfig = Core::PB::TrialConfig;
using TrialConfigSet = Core::ConfigSet<std::int32_t, TrialConfig>;

constexpr std::int32_t TrialKey(int level, int step) { return level + step * 1000; }

// What the level plate shows, in order: the first-pass reward, the special rewards,
// then the normal rewards (item ids and counts).
struct RewardEntry {
    int id = 0, num = 0;
};
std::vector<RewardEntry> TotalReward(const TrialConfig& row);

void RegisterTrialTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> TrialTableRowClasses();

} // namespace Vek::Module::Trial
