/*
 * Binds each horse row class to its table name and to the expression that yields its key, and
 * gives the Horse namespace short names for the common rows and sets. The key expression decides
 * what number a lookup must pass, and it is not the row's id in every table. RegisterHorseTables
 * hands the classes to a configuration manager.
 */
#pragma once
// The horse tables as the configuration manager keys them.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/HorseAwakeConfig.h"
#include "proto/HorseIdentitfyConfig.h"
#include "proto/HorseInfoConfig.h"
#include "proto/HorsePropConfig.h"
#include "proto/HorseSecondSkillConfig.h"
#include "proto/HorseSoulConfig.h"
#include "proto/HorseSoulEffectConfig.h"
#include "proto/HorseSoulExchgConfig.h"
#include "proto/HorseSoulExpConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(HorseInfoConfig, "Vek.Module.Inventory", "horse_info", std::int32_t, row.id());
// Keyed by attribute id, so look it up with a propId and not with a horse's item id.
VEK_CONFIG_ROW(HorsePropConfig, "Vek.Module.Inventory", "horse_prop_get", std::int32_t, row.propId());
// Keyed by the skill's type; a horse's item id does not find a row here.
VEK_CONFIG_ROW(HorseSecondSkillConfig, "Vek.Module.Inventory", "horse_secondaryskill", std::int32_t,
               row.type());
VEK_CONFIG_ROW(HorseSoulConfig, "Vek.Module.Inventory", "horse_soul", std::int32_t, row.id());
VEK_CONFIG_ROW(HorseSoulEffectConfig, "Vek.Module.Inventory", "horse_soul_effect", std::int32_t, row.id());
// Keyed by horse id, unlike the soul table, which goes by its own row id.
VEK_CONFIG_ROW(HorseSoulExchgConfig, "Vek.Module.Inventory", "horse_soul_exchg", std::int32_t, row.horseid());
// Keyed by colour, so souls of the same colour share one row.
VEK_CONFIG_ROW(HorseSoulExpConfig, "Vek.Module.Inventory", "horse_soul_exp", std::int32_t, row.color());
// Keyed by awakeHorseId, which is the number the horse maker matches against the item id of the
// horse it builds.
VEK_CONFIG_ROW(HorseAwakeConfig, "Vek.Module.Inventory", "horse_wake", std::int32_t, row.awakeHorseId());
VEK_CONFIG_ROW(HorseIdentitfyConfig, "Vek.Module.Inventory", "horse_identify", std::int32_t, row.id());

namespace Vek::Core {
// A forward declaration is enough, since the manager is only taken by reference here.
class ConfigManager;
}

namespace Vek::Module::Horse {

using HorseInfoConfig = Core::PB::HorseInfoConfig;
using HorsePropConfig = Core::PB::HorsePropConfig;
using HorseSecondSkillConfig = Core::PB::HorseSecondSkillConfig;
using HorseSoulConfig = Core::PB::HorseSoulConfig;
using HorseAwakeConfig = Core::PB::HorseAwakeConfig;
using HorseIdentitfyConfig = Core::PB::HorseIdentitfyConfig;
using HorseInfoSet = Core::ConfigSet<std::int32_t, HorseInfoConfig>;
using HorsePropSet = Core::ConfigSet<std::int32_t, HorsePropConfig>;
using HorseSecondSkillSet = Core::ConfigSet<std::int32_t, HorseSecondSkillConfig>;
using HorseSoulSet = Core::ConfigSet<std::int32_t, HorseSoulConfig>;
using HorseAwakeSet = Core::ConfigSet<std::int32_t, HorseAwakeConfig>;
using HorseIdentifySet = Core::ConfigSet<std::int32_t, HorseIdentitfyConfig>;

void RegisterHorseTables(Core::ConfigManager& manager);
// The row classes, for the content compiler.
std::span<const Core::RowClassInfo> HorseTableRowClasses();

} // namespace Vek::Module::Horse
