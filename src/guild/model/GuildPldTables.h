#pragma once
// The guild clash's tables: the NPC crews of the carts, the quests of the transport
// rounds and the boss's rewards by damage. They sit with the guild's tables so the
// content compiler knows them with the rest of the guild.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/GPNpcLegion.h"
#include "proto/GPQuestConfig.h"
#include "proto/GPRewardConfig.h"

#include <cstdint>

VEK_CONFIG_ROW(GPNpcLegion, "Vek.Module.GuildPlunder", "guild_clash_npc", std::int32_t, row.id());
VEK_CONFIG_ROW(GPQuestConfig, "Vek.Module.GuildPlunder", "guild_clash_quest", std::int32_t, row.id());
VEK_CONFIG_ROW(GPRewardConfig, "Vek.Module.GuildPlunder", "guild_clash_reward", std::int32_t, row.id());

namespace Vek::Module::GuildPlunder {

using GPNpcLegion = Core::PB::GPNpcLegion;
using GPQuestConfig = Core::PB::GPQuestConfig;
using GPRewardConfig = Core::PB::GPRewardConfig;
using GPNpcLegionSet = Core::ConfigSet<std::int32_t, GPNpcLegion>;
using GPQuestConfigSet = Core::ConfigSet<std::int32_t, GPQuestConfig>;
using GPRewardConfigSet = Core::ConfigSet<std::int32_t, GPRewardConfig>;

} // namespace Vek::Module::GuildPlunder
