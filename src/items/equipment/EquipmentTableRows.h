#pragma once
// The equipment tables as the configuration manager keys them: equipment rows by
// item id, enhance rows by level | wear slot << 16, refine rows by id | item id << 16.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/EnhanceConfig.h"
#include "proto/EquipRefineConfig.h"
#include "proto/EquipmentConfig.h"
#include "proto/SignetConfig.h"

#include <cstdint>
#include <functional>
#include <span>

VEK_CONFIG_ROW(EquipmentConfig, "Vek.Module.Inventory", "equipment", std::int32_t, row.itemid());
VEK_CONFIG_ROW(EnhanceConfig, "Vek.Module.Inventory", "enhance", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.level()) | std::uint32_t(row.part()) << 16u));
// Signet rows by id, 1 to the row count: a piece row per type, level and wear slot,
// group rows (position above 6) per type and level.
VEK_CONFIG_ROW(SignetConfig, "Vek.Module.Signet", "signet", std::int32_t, row.id());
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
using SignetConfig = Core::PB::SignetConfig;
using SignetSet = Core::ConfigSet<std::int32_t, SignetConfig>;

// The last row, walking the ids 1 to the row count, of the signet type and level whose
// position matches; none when no row does.
const SignetConfig* FindSignet(const SignetSet* table, int type, int grade,
                               const std::function<bool(int position)>& position);

void RegisterEquipmentTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> EquipmentTableRowClasses();

} // namespace Vek::Module::Inventory
