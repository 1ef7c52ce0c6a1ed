#pragma once
// The hero tables as the configuration manager keys them. Step-up rows of one hero
// differ by their step level, growth rows by their slot level.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/HeroConfig.h"
#include "proto/HeroGrowupConfig.h"
#include "proto/HeroPropConfig.h"
#include "proto/HeroUpstepConfig.h"
#include "proto/HeroUpstepItemConfig.h"
#include "proto/HeroYokeConfig.h"
#include "proto/LegendHeroConfig.h"
#include "proto/LegendQusetConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(HeroConfig, "Vek.Module.Hero", "hero", std::int32_t, row.id());
VEK_CONFIG_ROW(HeroPropConfig, "Vek.Module.Hero", "hero_prop", std::int32_t, row.id());
VEK_CONFIG_ROW(HeroUpstepConfig, "Vek.Module.Hero", "hero_upstep_prop", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.heroId()) * 1000u + std::uint32_t(row.level())));
VEK_CONFIG_ROW(HeroUpstepItemConfig, "Vek.Module.Hero", "hero_upstep_item", std::int32_t,
               static_cast<std::int32_t>(row.id()));
VEK_CONFIG_ROW(HeroGrowupConfig, "Vek.Module.Hero", "hero_growup", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.id()) * 1000u + std::uint32_t(row.level())));
VEK_CONFIG_ROW(LegendHeroConfig, "Vek.Module.Hero", "legend_hero", std::int32_t, row.heroId());
VEK_CONFIG_ROW(LegendQusetConfig, "Vek.Module.Hero", "legend_quset", std::int32_t, row.id());
VEK_CONFIG_ROW(HeroYokeConfig, "Vek.Module.Hero", "yoke", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::Hero {

using HeroConfigSet = Core::ConfigSet<std::int32_t, Core::PB::HeroConfig>;
using HeroPropConfigSet = Core::ConfigSet<std::int32_t, Core::PB::HeroPropConfig>;
using HeroUpstepConfigSet = Core::ConfigSet<std::int32_t, Core::PB::HeroUpstepConfig>;
using HeroUpstepItemConfigSet = Core::ConfigSet<std::int32_t, Core::PB::HeroUpstepItemConfig>;
using HeroGrowupConfigSet = Core::ConfigSet<std::int32_t, Core::PB::HeroGrowupConfig>;
using LegendHeroConfigSet = Core::ConfigSet<std::int32_t, Core::PB::LegendHeroConfig>;
using LegendQusetConfigSet = Core::ConfigSet<std::int32_t, Core::PB::LegendQusetConfig>;
using HeroYokeConfigSet = Core::ConfigSet<std::int32_t, Core::PB::HeroYokeConfig>;

// Registers the hero tables, in their fixed order.
void RegisterHeroTables(Core::ConfigManager& manager);
// Every hero row class, for the content compiler.
std::span<const Core::RowClassInfo> HeroTableRowClasses();

} // namespace Vek::Module::Hero
