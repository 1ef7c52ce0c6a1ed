#pragma once
// The nation war's tables: city rows, cart routes (the cities of each envoy path in
// walking order), rule rows (those from the id of constant 925 on belong to the
// union-war entry), task rows, rank reward rows (keyed by list x 1000 + first rank), buff rows (which bits of
// the player's buff word count a buff's stacks), strategy-card rows, and the five rows of the barbarian-war
// mode, whose screens run in the scripts. The barbarian reward rows are keyed by difficulty + event x 10.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/NWUnionConfig.h"
#include "proto/NabanWarQuestConfig.h"
#include "proto/NanbanCityConfig.h"
#include "proto/NanbanWarBuffConfig.h"
#include "proto/NanbanWarHeroConfig.h"
#include "proto/NanbanWarRewardConfig.h"
#include "proto/NationWarBuffConfig.h"
#include "proto/NationWarCardConfig.h"
#include "proto/NationWarCityConfig.h"
#include "proto/NationWarRewardConfig.h"
#include "proto/NationWarRuleConfig.h"
#include "proto/NationWarTaskConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(NationWarRuleConfig, "", "NationWar_rule", std::uint32_t, row.id());
VEK_CONFIG_ROW(NationWarBuffConfig, "", "NationWar_buff", std::int32_t, row.id());
VEK_CONFIG_ROW(NationWarCardConfig, "", "NationWar_strategy", std::int32_t, row.id());
VEK_CONFIG_ROW(NationWarCityConfig, "Vek.Module.NationWar", "NationWar_city", std::int32_t, row.id());
VEK_CONFIG_ROW(NationWarTaskConfig, "Vek.Module.NationWar", "NationWar_quest", std::int32_t, row.id());
VEK_CONFIG_ROW(NationWarRewardConfig, "Vek.Module.NationWar", "NationWar_reward", std::int32_t,
               Vek::Core::KeyFormula(static_cast<std::uint32_t>(row.id()) * 1000u +
                                     static_cast<std::uint32_t>(row.rank_num_one())));
VEK_CONFIG_ROW(NWUnionConfig, "Vek.Module.NationWar", "NationWar_path", std::int32_t, row.id());
VEK_CONFIG_ROW(NabanWarQuestConfig, "Vek.Module.NationWar", "nanban_war_quest", std::int32_t, row.id());
VEK_CONFIG_ROW(NanbanCityConfig, "Vek.Module.NationWar", "nanban_city", std::int32_t, row.id());
// Registered under its bare name, as the configuration's named tables know it.
VEK_CONFIG_ROW(NanbanWarBuffConfig, "", "barbarian_buff", std::int32_t, row.id());
VEK_CONFIG_ROW(NanbanWarHeroConfig, "Vek.Module.NationWar", "nanban_war_hero", std::int32_t, row.id());
VEK_CONFIG_ROW(NanbanWarRewardConfig, "Vek.Module.NationWar", "nanban_war_reward", std::int32_t,
               Vek::Core::KeyFormula(static_cast<std::uint32_t>(row.difficult()) +
                                     static_cast<std::uint32_t>(row.eventId()) * 10u));

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::NationWar {

using NationWarRuleTable = Core::ConfigSet<std::uint32_t, Core::PB::NationWarRuleConfig>;
using NationWarBuffTable = Core::ConfigSet<std::int32_t, Core::PB::NationWarBuffConfig>;
using NationWarCardTable = Core::ConfigSet<std::int32_t, Core::PB::NationWarCardConfig>;
using NationWarCityTable = Core::ConfigSet<std::int32_t, Core::PB::NationWarCityConfig>;
using NWUnionTable = Core::ConfigSet<std::int32_t, Core::PB::NWUnionConfig>;
using NationWarRewardTable = Core::ConfigSet<std::int32_t, Core::PB::NationWarRewardConfig>;

void RegisterNationWarTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> NationWarTableRowClasses();

} // namespace Vek::Module::NationWar
