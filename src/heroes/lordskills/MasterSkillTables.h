/*
 * Binds the two generated row messages to their configuration tables and gives the row and set
 * types short names for the rest of the module.
 */
#pragma once
// The lord-skill table (skills numbered 1, 2, 3 ... without gaps) and the table of
// the four skill slots.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/MasterSkillConfig.h"
#include "proto/MasterSkillGridConfig.h"

#include <cstdint>
#include <span>

// Both tables are keyed by the row's own id. The service looks skills up from 1 and slots from 0.
VEK_CONFIG_ROW(MasterSkillConfig, "Vek.Module.MasterSkill", "master_skill", std::int32_t, row.id());
VEK_CONFIG_ROW(MasterSkillGridConfig, "Vek.Module.MasterSkill", "master_skill_grid", std::int32_t, row.id());

namespace Vek::Core {
// Naming the manager is enough for the reference below, so users of the tables need not include
// its header.
class ConfigManager;
}

namespace Vek::Module::MasterSkill {

using MasterSkillConfig = Core::PB::MasterSkillConfig;
using MasterSkillGridConfig = Core::PB::MasterSkillGridConfig;
using SkillConfigSet = Core::ConfigSet<std::int32_t, MasterSkillConfig>;
using GridConfigSet = Core::ConfigSet<std::int32_t, MasterSkillGridConfig>;

void RegisterMasterSkillTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> MasterSkillRowClasses();

} // namespace Vek::Module::MasterSkill
