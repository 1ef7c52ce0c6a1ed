#pragma once
// The tables of the gem boss (bosses by id, their lists per difficulty) and of the
// equipment boss (levels by id, chapter id / 1000).

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/EquipBossConfig.h"
#include "proto/GemBossConfig.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

VEK_CONFIG_ROW(GemBossConfig, "Vek.Module.GemBoss", "gem_boss", std::int32_t, row.id());
VEK_CONFIG_ROW(EquipBossConfig, "Vek.Module.EquipBoss", "equip_boss", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::GemBoss {

using GemBossConfig = Core::PB::GemBossConfig;
using GemBossTable = Core::ConfigSet<std::int32_t, GemBossConfig>;

// One difficulty's enemy legions, "1001,1002": none for an empty text; a piece that is no
// number reads 0.
std::vector<int> GetTroopId(std::string_view troopIdStr);

} // namespace Vek::Module::GemBoss

namespace Vek::Module::EquipBoss {
using EquipBossConfig = Core::PB::EquipBossConfig;
using EquipBossTable = Core::ConfigSet<std::int32_t, EquipBossConfig>;

// A level row from a text row: cell 0 id, 1 openLevel, 5 troopIds and 6 itemIds ("1001,1002"),
// 7 bossId, 8 chapterName, 9 description, 10 wipeStarCount; cells 2 to 4 are not read. A
// missing or unreadable cell reads 0 or empty, so a short row still makes a row.
void ParseCsv(std::span<const std::string> cells, EquipBossConfig& row);
} // namespace Vek::Module::EquipBoss

namespace Vek::Module {
void RegisterBossTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> BossTableRowClasses();
} // namespace Vek::Module
