#pragma once
// The guild's keyed tables: the job-pair access table, the happening templates, the
// trial levels and the guild craft's texts and cities (the craft's other rows are
// definitions for the scripts, without a reader here).

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/GCraftText.h"
#include "proto/GuildAccessConfig.h"
#include "proto/GuildCraftCityConfig.h"
#include "proto/GuildRecentConfig.h"
#include "proto/GuildRetrialConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(GuildAccessConfig, "Vek.Module.Guild", "guild_access", std::int32_t,
               row.targetp() | (row.selfp() << 4));
VEK_CONFIG_ROW(GuildRecentConfig, "Vek.Module.Guild", "guild_recent", std::int32_t, row.id());
VEK_CONFIG_ROW(GuildRetrialConfig, "Vek.Module.Guild", "guild_retrial", std::int32_t, row.level());
VEK_CONFIG_ROW(GCraftText, "Vek.Module.GuildCraft", "warfare_text", std::int32_t, row.id());
VEK_CONFIG_ROW(GuildCraftCityConfig, "Vek.Module.GuildCraft", "warfare_city", std::int32_t, row.id());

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

} // namespace Vek::Module::GuildCraft
