#pragma once
// The formation tables: formations, their skill per level (key level | id << 4) and
// the levels of the formation technologies (key level | techId << 2), which also
// read from eleven text columns.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/FormationConfig.h"
#include "proto/FormationSkillConfig.h"
#include "proto/FormationUpgradeConfig.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Vek::Module::UIFormation {
constexpr std::int32_t SkillKey(std::int32_t id, std::int32_t level) { return level | id << 4; }
constexpr std::int32_t UpgradeKey(std::int32_t techId, std::int32_t level) { return level | techId << 2; }
} // namespace Vek::Module::UIFormation

VEK_CONFIG_ROW(FormationConfig, "Vek.Module.UIFormation", "formation", std::int32_t, row.id());
VEK_CONFIG_ROW(FormationSkillConfig, "Vek.Module.UIFormation", "formation_skill", std::int32_t,
               Vek::Module::UIFormation::SkillKey(row.id(), row.level()));
VEK_CONFIG_ROW(FormationUpgradeConfig, "Vek.Module.UIFormation", "formation_update", std::int32_t,
               Vek::Module::UIFormation::UpgradeKey(row.techId(), row.level()));

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::UIFormation {

using FormationConfigSet = Core::ConfigSet<std::int32_t, Core::PB::FormationConfig>;
using FormationSkillConfigSet = Core::ConfigSet<std::int32_t, Core::PB::FormationSkillConfig>;
using FormationUpgradeConfigSet = Core::ConfigSet<std::int32_t, Core::PB::FormationUpgradeConfig>;

// The text form of an upgrade row: techId, level, materials ("id,count|id,count"),
// target (comma-separated bits OR-ed), property (attribute names joined by "|",
// each registered through `regProp`), depends (comma-separated ids), name, desc,
// iconstyle, iconname, quality. False (logged) for a row without its eleven cells
// or with an unreadable number.
bool ParseCsv(const std::vector<std::string>& cells, Core::PB::FormationUpgradeConfig& row,
              const std::function<int(const std::string& name)>& regProp);

void RegisterFormationTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> FormationRowClasses();

} // namespace Vek::Module::UIFormation
