#pragma once
// The red-hero dungeon's table: one row per unit, keyed chapter * 100 + unit.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/TrialDupConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(TrialDupConfig, "Vek.Module.TrialDup", "redHero_dungeon", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::TrialDup {

using TrialDupConfig = Core::PB::TrialDupConfig;
using TrialDupConfigSet = Core::ConfigSet<std::int32_t, TrialDupConfig>;

// The chapter of a row id (the id without its last two digits) and the unit (those digits).
constexpr int TrialDupUpIdInt(int id) { return id / 100; }
constexpr int TrialDownIdInt(int id) { return id % 100; }
constexpr int TrialDupRowId(int chapter, int unit) { return chapter * 100 + unit; }

void RegisterTrialDupTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> TrialDupTableRowClasses();

} // namespace Vek::Module::TrialDup
