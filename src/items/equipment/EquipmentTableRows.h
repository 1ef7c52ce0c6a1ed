#pragma once
// The equipment tables as the configuration manager keys them: equipment rows by
// item id, enhance rows by level | wear slot << 16, refine rows by id | item id << 16.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/EnhanceConfig.h"
#include "proto/EquipRefineConfig.h"
#include "proto/EquipmentConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(EquipmentConfig, "Vek.Module.Inventory", "equipment", std::int32_t, row.itemid());
VEK_CONFIG_ROW(EnhanceConfig, "Vek.Module.Inventory", "enhance", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.level()) | std::uint32_t(row.part()) << 16u));
VEK_CONFIG_ROW(EquipRefineConfig, "Vek.Module.Inventory", "item_refine", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.id()) | std::uint32_t(row.itemid()) << 16u));

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::Inventory {

using EquipmentConfig = Core::PB::EquipmentConfig;
using EnhanceConfig = Core::PB::EnhanceConfig;
using EquipRefineConfig = Core::PB::EquipRefineConfig;
using EquipmentSet = Core::ConfigSet<std::int32_t, EquipmentConfig>;
using EnhanceSet = Core::ConfigSet<std::int32_t, EnhanceConfig>;
using EquipRefineSet = Core::ConfigSet<std::int32_t, EquipRefineConfig>;

void RegisterEquipmentTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> EquipmentTableRowClasses();

} // namespace Vek::Module::Inventory
