#pragma once
// The siege city table: one row per city id, each city of the map a numbered copy of it.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/SiegeConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(SiegeConfig, "Vek.Module.Siege", "siege_type", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::NationWar {

using SiegeTable = Core::ConfigSet<std::int32_t, Core::PB::SiegeConfig>;
// A city's holding time in seconds (the row gives hours).
inline std::int64_t HoldingSeconds(const Core::PB::SiegeConfig& row) {
    return static_cast<std::int64_t>(row.totalTime()) * 3600;
}

void RegisterSiegeTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> SiegeTableRowClasses();

} // namespace Vek::Module::NationWar
