/*
 * Ties each row class to its table name and to the formula that gives a row its key, then names
 * the config sets built on those rows. The model and the service compute the same keys by hand
 * when they look up rows, so a formula changed here must be changed there too.
 */
#pragma once
// The legend equipment tables as the configuration manager keys them. The step and
// unseal tables are the hero records' too and are registered with the hero tables.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "heroes/core/HeroTableRows.h"
#include "proto/LegendEqBossConfig.h"
#include "proto/LegendEqForgeConfig.h"
#include "proto/LegendEqPosConfig.h"
#include "proto/LegendEqQuenchConfig.h"
#include "proto/LegendEqRefineConfig.h"

#include <cstdint>
#include <span>

// Hero 12 at level 7 has key 12007. Levels must stay below 1000, or they run into the next hero's
// keys.
VEK_CONFIG_ROW(LegendEqForgeConfig, "Vek.Module.LegendEquip.Config", "legend_enhance", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.id()) * 1000u + std::uint32_t(row.level())));
VEK_CONFIG_ROW(LegendEqPosConfig, "Vek.Module.LegendEquip.Config", "LegendEquipPosition", std::int32_t,
               row.id());
// Four digits are left for the level: hero 12 at level 5 has key 120005.
VEK_CONFIG_ROW(LegendEqQuenchConfig, "Vek.Module.LegendEquip.Config", "legend_quench", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.id()) * 10000u + std::uint32_t(row.level())));
// Hero 12, element 3, level 4 has key 12304. Elements count from 1, and a level of 100 or more
// would collide with the next element.
VEK_CONFIG_ROW(LegendEqRefineConfig, "Vek.Module.LegendEquip.Config", "legend_refine", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.id()) * 1000u + std::uint32_t(row.elementId()) * 100u +
                                     std::uint32_t(row.level())));
// Keyed by the plain id, with no level part.
VEK_CONFIG_ROW(LegendEqBossConfig, "Vek.Module.LegendEquip.Config", "legend_boss", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::LegendEquip {

using LegendEqForgeConfig = Core::PB::LegendEqForgeConfig;
using LegendEqPosConfig = Core::PB::LegendEqPosConfig;
using LegendEqQuenchConfig = Core::PB::LegendEqQuenchConfig;
using LegendEqRefineConfig = Core::PB::LegendEqRefineConfig;
using LegendEqBossConfig = Core::PB::LegendEqBossConfig;
using LegendEqUpStepConfig = Core::PB::LegendEqUpStepConfig;
using LegendEqUnsealConfig = Core::PB::LegendEqUnsealConfig;

using ForgeConfigSet = Core::ConfigSet<std::int32_t, LegendEqForgeConfig>;
using PositionConfigSet = Core::ConfigSet<std::int32_t, LegendEqPosConfig>;
using QuenchConfigSet = Core::ConfigSet<std::int32_t, LegendEqQuenchConfig>;
using RefineConfigSet = Core::ConfigSet<std::int32_t, LegendEqRefineConfig>;
using BossConfigSet = Core::ConfigSet<std::int32_t, LegendEqBossConfig>;
using UpStepConfigSet = Core::ConfigSet<std::int32_t, LegendEqUpStepConfig>;
using UnsealConfigSet = Core::ConfigSet<std::int32_t, LegendEqUnsealConfig>;

void RegisterLegendEqTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> LegendEqTableRowClasses();

} // namespace Vek::Module::LegendEquip
