#pragma once
// The horse racing's tables: the horses ("race_horse"), their traits ("race_trait") and
// the race events ("race_event"), each keyed by id.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/HRaceEventConfig.h"
#include "proto/HRaceHorseConfig.h"
#include "proto/HRaceTraitConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(HRaceHorseConfig, "Vek.Module.HorseRacing", "race_horse", std::int32_t, row.id());
VEK_CONFIG_ROW(HRaceTraitConfig, "Vek.Module.HorseRacing", "race_trait", std::int32_t, row.id());
VEK_CONFIG_ROW(HRaceEventConfig, "Vek.Module.HorseRacing", "race_event", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::HorseRacing {

using HRaceHorseConfig = Core::PB::HRaceHorseConfig;
using HRaceTraitConfig = Core::PB::HRaceTraitConfig;
using HRaceEventConfig = Core::PB::HRaceEventConfig;
using HRaceHorseConfigSet = Core::ConfigSet<std::int32_t, HRaceHorseConfig>;
using HRaceTraitConfigSet = Core::ConfigSet<std::int32_t, HRaceTraitConfig>;

void RegisterRaceTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> RaceTableRowClasses();

} // namespace Vek::Module::HorseRacing
