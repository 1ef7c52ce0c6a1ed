#pragma once
// The campaign's two tables: chapter rows keyed by chapter | grade << 8, level rows
// keyed by level id.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/DungeonChapterConfig.h"
#include "proto/DungeonLevelConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(DungeonChapterConfig, "Vek.Module.Dungeon", "dungeon_chapter", std::int32_t,
               row.id() | (row.hard() << 8));
VEK_CONFIG_ROW(DungeonLevelConfig, "Vek.Module.Dungeon", "dungeon_level", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Dungeon {

using DungeonChapterConfig = Core::PB::DungeonChapterConfig;
using DungeonLevelConfig = Core::PB::DungeonLevelConfig;
using DungeonChapterConfigSet = Core::ConfigSet<std::int32_t, DungeonChapterConfig>;
using DungeonLevelConfigSet = Core::ConfigSet<std::int32_t, DungeonLevelConfig>;

// The key of a chapter row: chapter 12 of the epic grade is 524.
constexpr std::int32_t MakeKey(std::int32_t chapterId, std::int32_t grade) {
    return chapterId | (grade << 8);
}

void RegisterDungeonTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> DungeonTableRowClasses();

} // namespace Vek::Module::Dungeon
