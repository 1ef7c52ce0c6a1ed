#pragma once
// The accessory table, keyed by item id + enhance level × 1000: accessory index i at
// level n is row 16901 + i + 1000 × n.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/AccessoryConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(AccessoryConfig, "Vek.Module.Inventory", "accessory", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.itemid()) + std::uint32_t(row.level()) * 1000u));

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::Inventory {

using AccessoryConfig = Core::PB::AccessoryConfig;
using AccessorySet = Core::ConfigSet<std::int32_t, AccessoryConfig>;

void RegisterAccessoryTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> AccessoryTableRowClasses();

} // namespace Vek::Module::Inventory
