#pragma once
// The nobility rank table: one row per lord (1 the lowest house, 32 the king) and
// merged-server value, keyed by lord << 2 | type; and what a row derives for display.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/NobilityConfig.h"

#include <cstdint>
#include <span>
#include <string>

VEK_CONFIG_ROW(NobilityConfig, "", "nobility", std::uint32_t,
               (row.lord() << 2) | static_cast<std::uint32_t>(row.type()));

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::NationWar {

using NobilityConfig = Core::PB::NobilityConfig;
using NobilityConfigTable = Core::ConfigSet<std::uint32_t, NobilityConfig>;

constexpr std::uint32_t MAX_LORD = 32;

constexpr std::uint32_t NobilityKey(std::uint32_t lord, std::uint32_t merged) { return (lord << 2) | merged; }
int salaryPerHour(const NobilityConfig& row);
// The hourly salary followed by text 275.
std::string salaryString(const NobilityConfig& row);
// The rank name, or for a row of grade 0 the faction's own word (texts 336-338).
std::string GetLordName(const NobilityConfig& row, std::uint32_t faction);
// Text 339 below grade 1, 340 from grade 10, else the grade in words and text 341.
std::string StepToString(int step);

void RegisterNobilityTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> NobilityTableRowClasses();

} // namespace Vek::Module::NationWar
