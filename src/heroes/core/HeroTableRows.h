/*
 * Ties each hero table to its row class and to the integer key of its rows, then names typed sets
 * for part of them. A key is either a single id of the row or several fields packed into decimal
 * digits by a formula. Lookups have to rebuild the same number, so a formula, its callers and the
 * field ranges it allows change together. RegisterHeroTables and HeroTableRowClasses, defined in
 * HeroTables.cpp, both go over these classes, and a class added here has to be added to both lists
 * by hand.
 */
#pragma once
// The hero tables as the configuration manager keys them. Step-up rows of one hero
// differ by their step level, growth rows by their slot level.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/CarmotGrowUpConfig.h"
#include "proto/CarmotTalentConfig.h"
#include "proto/ContestPaidRewardConfig.h"
#include "proto/CornucopiaRewardConfig.h"
#include "proto/GoldHeroConfig.h"
#include "proto/GoldHeroDivineConfig.h"
#include "proto/GoldHeroGrowConfig.h"
#include "proto/GoldHeroPropConfig.h"
#include "proto/GoldHeroQuestConfig.h"
#include "proto/GoldHeroSpellConfig.h"
#include "proto/HeroConfig.h"
#include "proto/HeroGrowupConfig.h"
#include "proto/HeroPropConfig.h"
#include "proto/HeroUpstepConfig.h"
#include "proto/HeroUpstepItemConfig.h"
#include "proto/HeroYokeConfig.h"
#include "proto/LegendEqUnsealConfig.h"
#include "proto/LegendEqUpStepConfig.h"
#include "proto/LegendHeroConfig.h"
#include "proto/LegendQusetConfig.h"
#include "proto/PaidRebateConfig.h"
#include "proto/RedHeroConfig.h"
#include "proto/RedHeroGiftConfig.h"
#include "proto/RedHeroGrowupConfig.h"
#include "proto/RedHeroSpellConfig.h"
#include "proto/TreasureAdvancedConfig.h"
#include "proto/VIPInheritConfig.h"
#include "proto/VIPInheritRewardConfig.h"
#include "proto/VioletHeroGrowupConfig.h"
#include "proto/VioletHeroLevelConfig.h"
#include "proto/VioletheroConfig.h"

#include <cstdint>
#include <span>

// The arguments are the row class, a module string, the table name, the key type and an expression
// over row that yields the key. The key type has to agree with the ConfigSet aliases below, which
// use std::int32_t too.
VEK_CONFIG_ROW(HeroConfig, "Vek.Module.Hero", "hero", std::int32_t, row.id());
VEK_CONFIG_ROW(HeroPropConfig, "Vek.Module.Hero", "hero_prop", std::int32_t, row.id());
// Hero 12 at step level 5 is 12 * 1000 + 5 = 12005. Levels must stay below 1000: level 1000 of
// hero 12 would give 13000, the key of hero 13 at level 0. The sum is built in unsigned
// arithmetic, where overflow wraps instead of being undefined.
VEK_CONFIG_ROW(HeroUpstepConfig, "Vek.Module.Hero", "hero_upstep_prop", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.heroId()) * 1000u + std::uint32_t(row.level())));
// The id is the whole key and only needs a cast to the key type.
VEK_CONFIG_ROW(HeroUpstepItemConfig, "Vek.Module.Hero", "hero_upstep_item", std::int32_t,
               static_cast<std::int32_t>(row.id()));
// Same packing as the step-up rows, with the row's id in front: id 7, level 20 is 7020.
VEK_CONFIG_ROW(HeroGrowupConfig, "Vek.Module.Hero", "hero_growup", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.id()) * 1000u + std::uint32_t(row.level())));
// Keyed by the hero id itself, so a hero's id alone finds its row without a formula.
VEK_CONFIG_ROW(LegendHeroConfig, "Vek.Module.Hero", "legend_hero", std::int32_t, row.heroId());
VEK_CONFIG_ROW(LegendQusetConfig, "Vek.Module.Hero", "legend_quset", std::int32_t, row.id());
VEK_CONFIG_ROW(HeroYokeConfig, "Vek.Module.Hero", "yoke", std::int32_t, row.id());

// Growth-line tables. Legend-equipment steps differ by their serial, red-hero gifts
// by line, node and level, red-hero growth rows by their type.
VEK_CONFIG_ROW(LegendEqUpStepConfig, "Vek.Module.LegendEquip.Config", "legend_step", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.id()) * 100u + std::uint32_t(row.serial_id())));
VEK_CONFIG_ROW(LegendEqUnsealConfig, "Vek.Module.LegendEquip.Config", "legend_unseal", std::int32_t,
               row.id());
VEK_CONFIG_ROW(RedHeroGiftConfig, "", "redhero_gift", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.line()) * 10000u + std::uint32_t(row.uuid()) * 10u +
                                     std::uint32_t(row.level())));
VEK_CONFIG_ROW(RedHeroConfig, "", "redhero", std::int32_t, row.heroId());
// Type 2 with uuid 345 is 2000345, which leaves room for uuids below 1000000.
VEK_CONFIG_ROW(RedHeroGrowupConfig, "", "redhero_growup", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.type()) * 1000000u + std::uint32_t(row.uuid())));
VEK_CONFIG_ROW(RedHeroSpellConfig, "", "redhero_spell", std::int32_t, static_cast<std::int32_t>(row.id()));
VEK_CONFIG_ROW(GoldHeroConfig, "Vek.Module.GoldHero", "goldhero", std::int32_t, row.heroId());
VEK_CONFIG_ROW(VioletheroConfig, "Vek.Module.VioletHero", "violethero", std::int32_t, row.heroId());
// Id first, level in the last two digits: id 4 at level 12 is 412.
VEK_CONFIG_ROW(CarmotTalentConfig, "Vek.Module.CarmotHero", "carmot_talent", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.id()) * 100u + std::uint32_t(row.lv())));

// Tables of the script screens of the gold, violet and carmot lines.
VEK_CONFIG_ROW(GoldHeroDivineConfig, "Vek.Module.GoldHero", "goldhero_out", std::int32_t, row.id());
// The sub stage leads and the main stage is the middle digit: sub stage 3, main stage 2, type 1 is
// 321. Main stage and type are held to 0 to 9.
VEK_CONFIG_ROW(GoldHeroGrowConfig, "Vek.Module.GoldHero", "goldhero_grow", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.subStage()) * 100u +
                                     std::uint32_t(row.mainStage()) * 10u + std::uint32_t(row.type())));
// Level 15, type 2, id 4 is 1524; type and id have one digit each, while the level in front may
// grow.
VEK_CONFIG_ROW(GoldHeroPropConfig, "Vek.Module.GoldHero", "goldhero_prop", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.level()) * 100u + std::uint32_t(row.type()) * 10u +
                                     std::uint32_t(row.id())));
VEK_CONFIG_ROW(GoldHeroQuestConfig, "Vek.Module.GoldHero", "goldhero_quest", std::int32_t, row.id());
VEK_CONFIG_ROW(GoldHeroSpellConfig, "Vek.Module.GoldHero", "goldhero_spell", std::int32_t, row.id());
// Godhood 3 with id 7 is 307, so ids stay below 100.
VEK_CONFIG_ROW(VioletHeroGrowupConfig, "Vek.Module.VioletHero", "violethero_growup", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.godhoodId()) * 100u + std::uint32_t(row.id())));
VEK_CONFIG_ROW(VioletHeroLevelConfig, "Vek.Module.VioletHero", "violethero_level", std::int32_t, row.id());
// The level leads here, the reverse of the talent table: level 12 with id 3 is 123, and the id is
// limited to one digit.
VEK_CONFIG_ROW(CarmotGrowUpConfig, "Vek.Module.CarmotHero", "carmothero_growup", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.lv()) * 10u + std::uint32_t(row.id())));
VEK_CONFIG_ROW(ContestPaidRewardConfig, "Vek.Module.CarmotHero", "contest_paid_reward", std::int32_t,
               row.id());
VEK_CONFIG_ROW(CornucopiaRewardConfig, "Vek.Module.CarmotHero", "cornucopia", std::int32_t, row.id());
VEK_CONFIG_ROW(PaidRebateConfig, "Vek.Module.CarmotHero", "paid_rebate", std::int32_t, row.id());
VEK_CONFIG_ROW(TreasureAdvancedConfig, "Vek.Module.CarmotHero", "treasure_advanced", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.pos()) * 1000u + std::uint32_t(row.lv()) +
                                     std::uint32_t(row.stage())));
VEK_CONFIG_ROW(VIPInheritConfig, "Vek.Module.CarmotHero", "vip_inherit", std::int32_t, row.id());
VEK_CONFIG_ROW(VIPInheritRewardConfig, "Vek.Module.CarmotHero", "vip_inherit_reward", std::int32_t, row.id());

namespace Vek::Core {
// A forward declaration is enough, because the manager is only taken by reference here.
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
using LegendEqUpStepConfigSet = Core::ConfigSet<std::int32_t, Core::PB::LegendEqUpStepConfig>;
using LegendEqUnsealConfigSet = Core::ConfigSet<std::int32_t, Core::PB::LegendEqUnsealConfig>;
using RedHeroGiftConfigSet = Core::ConfigSet<std::int32_t, Core::PB::RedHeroGiftConfig>;
using RedHeroConfigSet = Core::ConfigSet<std::int32_t, Core::PB::RedHeroConfig>;
using RedHeroGrowupConfigSet = Core::ConfigSet<std::int32_t, Core::PB::RedHeroGrowupConfig>;
using RedHeroSpellConfigSet = Core::ConfigSet<std::int32_t, Core::PB::RedHeroSpellConfig>;
using GoldHeroConfigSet = Core::ConfigSet<std::int32_t, Core::PB::GoldHeroConfig>;
using VioletheroConfigSet = Core::ConfigSet<std::int32_t, Core::PB::VioletheroConfig>;
using CarmotTalentConfigSet = Core::ConfigSet<std::int32_t, Core::PB::CarmotTalentConfig>;

// Registers the hero tables and the script-line tables the client parses, in their
// fixed order. The script rows no registered table names (gold growth, props,
// quests and spells, contest and rebate rewards, VIP heritage) stay unregistered.
void RegisterHeroTables(Core::ConfigManager& manager);
// Every hero row class, for the content compiler.
std::span<const Core::RowClassInfo> HeroTableRowClasses();

} // namespace Vek::Module::Hero
