#pragma once
// The home city's tables for the configuration manager and the content compiler:
// "manor" (structures), "manor_structure" (their levels, keyed by kind "_" level),
// "solarTerms" (the seasons of the decoration), "remind" (reminders) and "vip" (the
// VIP figures the home city reads until the VIP service joins the client).

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/ImperialCityStructureInfoConfig.h"
#include "proto/ImperialCityStructureLevelConfig.h"
#include "proto/RemindConfig.h"
#include "proto/SolarTermsConfig.h"
// The VIP rows are the VIP library's table; the home city reads a few of their counts.
#include "activities/shop/vip/VipTables.h"

#include <cstdint>
#include <span>
#include <string>

namespace Vek::Module::ImperialCity {
// The text key of a level row: the kind, "_", the level (kind 3 at level 12 is "3_12").
inline std::string LevelKey(std::int32_t typeId, std::int32_t level) {
    return std::to_string(typeId) + "_" + std::to_string(level);
}
} // namespace Vek::Module::ImperialCity

VEK_CONFIG_ROW(ImperialCityStructureInfoConfig, "Vek.Module.ImperialCity", "manor", std::int32_t, row.id());
VEK_CONFIG_ROW(ImperialCityStructureLevelConfig, "Vek.Module.ImperialCity", "manor_structure", std::string,
               Vek::Module::ImperialCity::LevelKey(row.typeId(), row.level()));
VEK_CONFIG_ROW(SolarTermsConfig, "Vek.Module.SolarTerms", "solarTerms", std::int32_t, row.id());
VEK_CONFIG_ROW(RemindConfig, "Vek.Module.Remind", "remind", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::ImperialCity {

using InfoConfig = Core::PB::ImperialCityStructureInfoConfig;
using LevelConfig = Core::PB::ImperialCityStructureLevelConfig;
using InfoTable = Core::ConfigSet<std::int32_t, InfoConfig>;
using LevelTable = Core::ConfigSet<std::string, LevelConfig>;
using SolarTermsTable = Core::ConfigSet<std::int32_t, Core::PB::SolarTermsConfig>;
using RemindTable = Core::ConfigSet<std::int32_t, Core::PB::RemindConfig>;
using VipTable = Core::ConfigSet<std::int32_t, Core::PB::VipConfig>;

// Registers the five tables (a ConfigManager registrar).
void RegisterCityTables(Core::ConfigManager& manager);

// The five row classes, for tools that write table blobs (the content compiler).
std::span<const Core::RowClassInfo> CityTableRowClasses();

} // namespace Vek::Module::ImperialCity
