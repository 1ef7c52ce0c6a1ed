#pragma once
// The treasure tables: one forge row per treasure (its floor, materials and effect),
// one row per level of a treasure keyed "id_level", and one per rune of a treasure
// keyed "preciousId_runeId".

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/PreciousForgeConfig.h"
#include "proto/PreciousLevelConfig.h"
#include "proto/PreciousRuneConfig.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vek::Module {
// Treasure 12 at level 3 has the key "12_3"; its rune 4 the key "12_4".
inline std::string PreciousKey(std::int32_t id, std::int32_t second) {
    return std::to_string(id) + "_" + std::to_string(second);
}
} // namespace Vek::Module

VEK_CONFIG_ROW(PreciousForgeConfig, "Vek.Module", "precious_forge", std::int32_t, row.id());
VEK_CONFIG_ROW(PreciousLevelConfig, "Vek.Module", "precious_level", std::string,
               Vek::Module::PreciousKey(row.id(), row.level()));
VEK_CONFIG_ROW(PreciousRuneConfig, "Vek.Module", "precious_rune", std::string,
               Vek::Module::PreciousKey(row.preciousId(), row.runeId()));

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module {

using PreciousForgeConfig = Core::PB::PreciousForgeConfig;
using PreciousLevelConfig = Core::PB::PreciousLevelConfig;
using PreciousRuneConfig = Core::PB::PreciousRuneConfig;
using PreciousForgeConfigSet = Core::ConfigSet<std::int32_t, PreciousForgeConfig>;
using PreciousLevelConfigSet = Core::ConfigSet<std::string, PreciousLevelConfig>;
using PreciousRuneConfigSet = Core::ConfigSet<std::string, PreciousRuneConfig>;

using PreciousPropArray = std::vector<std::shared_ptr<Props::Prop>>;
// The attributes a level or rune row gives, a new array on every call; empty when the
// row names none (a handle the attribute pool lacks is left out).
PreciousPropArray PropArr(const PreciousLevelConfig& row);
PreciousPropArray PropArr(const PreciousRuneConfig& row);

void RegisterPreciousTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> PreciousRowClasses();

} // namespace Vek::Module
