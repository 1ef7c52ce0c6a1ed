#pragma once
// The snatch awards by task: the reward and the stars a cell of the list window shows.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/SnatchRewardConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(SnatchRewardConfig, "Vek.Module.Snatch", "snatch_reward", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Snatch {

using SnatchRewardConfig = Core::PB::SnatchRewardConfig;
using SnatchRewardConfigSet = Core::ConfigSet<std::int32_t, SnatchRewardConfig>;

void RegisterSnatchTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> SnatchTableRowClasses();

} // namespace Vek::Module::Snatch
