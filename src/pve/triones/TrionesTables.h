#pragma once
// The triones tables: tier rows keyed id | openLv << 4 (a tier may have rows for several
// lord levels) and the boss armies by id.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/TrionesArmyConfig.h"
#include "proto/TrionesTierConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(TrionesTierConfig, "Vek.Module.Triones", "triones_tier", std::int32_t,
               row.id() | row.openLv() << 4);
VEK_CONFIG_ROW(TrionesArmyConfig, "Vek.Module.Triones", "triones_army", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
namespace PB {
class ItemNum;
}
} // namespace Vek::Core

namespace Vek::Module::Triones {

using TrionesTierConfig = Core::PB::TrionesTierConfig;
using TrionesArmyConfig = Core::PB::TrionesArmyConfig;
using TrionesTierTable = Core::ConfigSet<std::int32_t, TrionesTierConfig>;
using TrionesArmyTable = Core::ConfigSet<std::int32_t, TrionesArmyConfig>;

// The reward shown for boss `lev` (0 to 4) of a tier; none for any other value.
const std::vector<Core::PB::ItemNum>* LevelReward(const TrionesTierConfig& row, int lev);

void RegisterTrionesTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> TrionesTableRowClasses();

} // namespace Vek::Module::Triones
