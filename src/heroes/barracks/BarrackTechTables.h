#pragma once
// The barracks technology tables: one row per technology, and one per technology
// level keyed by the text "id_level".

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/BarrackTechInfoConfig.h"
#include "proto/BarrackTechLevelConfig.h"

#include <cstdint>
#include <span>
#include <string>

namespace Vek::Module::BarrackTech {
// Technology 3 at level 0 has the key "3_0".
inline std::string LevelKey(std::int32_t id, std::int32_t level) {
    return std::to_string(id) + "_" + std::to_string(level);
}
} // namespace Vek::Module::BarrackTech

VEK_CONFIG_ROW(BarrackTechInfoConfig, "Vek.Module.BarrackTech", "barrack_tech", std::int32_t, row.id());
VEK_CONFIG_ROW(BarrackTechLevelConfig, "Vek.Module.BarrackTech", "barrack_tech_level", std::string,
               Vek::Module::BarrackTech::LevelKey(row.id(), row.level()));

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::BarrackTech {

using InfoConfig = Core::PB::BarrackTechInfoConfig;
using LevelConfig = Core::PB::BarrackTechLevelConfig;
using InfoConfigSet = Core::ConfigSet<std::int32_t, InfoConfig>;
using LevelConfigSet = Core::ConfigSet<std::string, LevelConfig>;

// The row mask of a level's first attribute entry: bits 0, 1, 2 select front,
// middle and back heroes; a row without entries is none of them.
bool IsFront(const LevelConfig& row);
bool IsMiddle(const LevelConfig& row);
bool IsBack(const LevelConfig& row);

void RegisterBarrackTechTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> BarrackTechRowClasses();

} // namespace Vek::Module::BarrackTech
