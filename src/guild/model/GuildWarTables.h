#pragma once
// The guild war's tables: the camps of a side (row k serves red camp k and blue camp
// k + 16), the war cards and the rewards by score tier and by result. They sit with the
// guild's tables so the content compiler knows them with the rest of the guild.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/GWCardConfig.h"
#include "proto/GWConfig.h"
#include "proto/GWRewardConfig.h"

#include <cstdint>
#include <string>
#include <vector>

VEK_CONFIG_ROW(GWConfig, "Vek.Module.GuildWar", "guild_war", std::int32_t, row.campId());
VEK_CONFIG_ROW(GWCardConfig, "Vek.Module.GuildWar", "guild_war_card", std::int32_t, row.id());
VEK_CONFIG_ROW(GWRewardConfig, "Vek.Module.GuildWar", "guild_war_reward", std::int32_t,
               row.id() * 1000 + row.term());

namespace Vek::Module::GuildWar {

using GWConfig = Core::PB::GWConfig;
using GWCardConfig = Core::PB::GWCardConfig;
using GWRewardConfig = Core::PB::GWRewardConfig;
using GWConfigSet = Core::ConfigSet<std::int32_t, GWConfig>;
using GWCardConfigSet = Core::ConfigSet<std::int32_t, GWCardConfig>;
using GWRewardConfigSet = Core::ConfigSet<std::int32_t, GWRewardConfig>;

// The slot positions of a camp that stand on a dark platform at a war level: element
// `level` of the row's hideNum split at commas (empty for a level the row lacks).
std::vector<std::string> hideNums(const GWConfig& row, int level);

} // namespace Vek::Module::GuildWar
