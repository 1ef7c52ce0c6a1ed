#pragma once
// The guild's keyed tables: the job-pair access table, the happening templates, the
// trial levels and the guild craft's texts and cities. The craft's other rows name their
// blobs and keys so that content ships them for the scripts, which read them; the
// configuration manager does not register them.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/GCraftCartPathConfig.h"
#include "proto/GCraftEventConfig.h"
#include "proto/GCraftNimbusConfig.h"
#include "proto/GCraftSkillConfig.h"
#include "proto/GCraftText.h"
#include "proto/GuildAccessConfig.h"
#include "proto/GuildCraftCityConfig.h"
#include "proto/GuildCraftQuestConfig.h"
#include "proto/GuildRecentConfig.h"
#include "proto/GuildRetrialConfig.h"
#include "proto/WarfareScoreReward.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

VEK_CONFIG_ROW(GuildAccessConfig, "Vek.Module.Guild", "guild_access", std::int32_t,
               row.targetp() | (row.selfp() << 4));
VEK_CONFIG_ROW(GuildRecentConfig, "Vek.Module.Guild", "guild_recent", std::int32_t, row.id());
VEK_CONFIG_ROW(GuildRetrialConfig, "Vek.Module.Guild", "guild_retrial", std::int32_t, row.level());
VEK_CONFIG_ROW(GCraftText, "Vek.Module.GuildCraft", "warfare_text", std::int32_t, row.id());
VEK_CONFIG_ROW(GuildCraftCityConfig, "Vek.Module.GuildCraft", "warfare_city", std::int32_t, row.id());
VEK_CONFIG_ROW(GCraftCartPathConfig, "Vek.Module.GuildCraft", "warfare_path", std::int32_t, row.id());
VEK_CONFIG_ROW(GCraftEventConfig, "Vek.Module.GuildCraft", "warfare_event", std::int32_t, row.id());
VEK_CONFIG_ROW(GCraftNimbusConfig, "Vek.Module.GuildCraft", "warfare_nimbus", std::int32_t, row.id());
VEK_CONFIG_ROW(GCraftSkillConfig, "Vek.Module.GuildCraft", "warfare_skill", std::int32_t, row.id());
VEK_CONFIG_ROW(WarfareScoreReward, "Vek.Module.GuildCraft", "warfare_score_reward", std::int32_t, row.id());
VEK_CONFIG_ROW(GuildCraftQuestConfig, "Vek.Module", "warfare_quest", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Guild {

using GuildAccessConfig = Core::PB::GuildAccessConfig;
using GuildRecentConfig = Core::PB::GuildRecentConfig;
using GuildRetrialConfig = Core::PB::GuildRetrialConfig;
using GuildAccessSet = Core::ConfigSet<std::int32_t, GuildAccessConfig>;
using GuildRecentSet = Core::ConfigSet<std::int32_t, GuildRecentConfig>;
using GuildRetrialSet = Core::ConfigSet<std::int32_t, GuildRetrialConfig>;

// The access table's key of an acting job and a target job.
constexpr std::int32_t MakeKey(std::int32_t selfJob, std::int32_t targetJob) {
    return targetJob | (selfJob << 4);
}

void RegisterGuildTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> GuildTableRowClasses();

} // namespace Vek::Module::Guild

namespace Vek::Module::GuildCraft {

using GCraftText = Core::PB::GCraftText;
using GuildCraftCityConfig = Core::PB::GuildCraftCityConfig;
using GCraftCartPathConfig = Core::PB::GCraftCartPathConfig;
using GCraftEventConfig = Core::PB::GCraftEventConfig;
using GCraftNimbusConfig = Core::PB::GCraftNimbusConfig;
using GCraftSkillConfig = Core::PB::GCraftSkillConfig;
using WarfareScoreReward = Core::PB::WarfareScoreReward;

// The name of the craft map's city `id` ("WF_CITY" in the texts); nothing for an id
// without a row.
std::optional<std::string> CityName(Core::ConfigManager& manager, int id);

} // namespace Vek::Module::GuildCraft
