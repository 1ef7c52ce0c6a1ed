#pragma once
// The worship tables: the hero groups of the stone type and each hero's goods.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/WorshipConfig.h"
#include "proto/WorshipGeemConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(WorshipConfig, "Vek.Module.Worship", "worship", std::int32_t, row.id());
VEK_CONFIG_ROW(WorshipGeemConfig, "Vek.Module.Worship", "worship_gem", std::int32_t, row.heroId());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Worship {

using WorshipConfig = Core::PB::WorshipConfig;
using WorshipGeemConfig = Core::PB::WorshipGeemConfig;
using WorshipConfigSet = Core::ConfigSet<std::int32_t, WorshipConfig>;
using WorshipGeemConfigSet = Core::ConfigSet<std::int32_t, WorshipGeemConfig>;

void RegisterWorshipTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> WorshipTableRowClasses();

} // namespace Vek::Module::Worship
