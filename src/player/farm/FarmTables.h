#pragma once
// The farmland's tables: "farm_block" (a crop of one planting grade, keyed by
// crop | grade << 8) and "farm_level" (a field level as the server counts it).

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/FarmBlockConfig.h"
#include "proto/FarmLevelConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(FarmBlockConfig, "Vek.Module.Farmland", "farm_block", std::int32_t,
               row.target() | row.type() << 8);
VEK_CONFIG_ROW(FarmLevelConfig, "Vek.Module.Farmland", "farm_level", std::int32_t, row.level());

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::Farmland {

using FarmBlockConfig = Core::PB::FarmBlockConfig;
using FarmLevelConfig = Core::PB::FarmLevelConfig;
using FarmBlockTable = Core::ConfigSet<std::int32_t, FarmBlockConfig>;
using FarmLevelTable = Core::ConfigSet<std::int32_t, FarmLevelConfig>;

// The crop key of a planting: crop (1 supply, 2 armory) | grade << 8.
constexpr std::int32_t CropKey(std::int32_t target, std::int32_t type) { return target | type << 8; }

void RegisterFarmTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> FarmTableRowClasses();

} // namespace Vek::Module::Farmland
