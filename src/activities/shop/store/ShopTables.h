#pragma once
// The shop table (rows of all six shops, keyed "type_id"), the shopkeeper's lines and
// the western-treasure event's quests, which the client carries for the event's scripts.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/DialougeConfig.h"
#include "proto/ShopConfig.h"
#include "proto/WesternTreasureConfig.h"

#include <cstdint>
#include <span>
#include <string>

VEK_CONFIG_ROW(ShopConfig, "Vek.Module.Shop", "store", std::string,
               std::to_string(row.shopType()) + "_" + std::to_string(row.id()));
VEK_CONFIG_ROW(DialougeConfig, "Vek.Module.Shop", "dialouge_content", std::int32_t, row.id());
VEK_CONFIG_ROW(WesternTreasureConfig, "Vek.Module.Shop", "treasuremap_quest", std::int32_t, row.taskID());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Shop {

using ShopConfig = Core::PB::ShopConfig;
using DialougeConfig = Core::PB::DialougeConfig;
using WesternTreasureConfig = Core::PB::WesternTreasureConfig;
using ShopConfigSet = Core::ConfigSet<std::string, ShopConfig>;
using DialougeConfigSet = Core::ConfigSet<std::int32_t, DialougeConfig>;
using WesternTreasureConfigSet = Core::ConfigSet<std::int32_t, WesternTreasureConfig>;

void RegisterShopTables(Core::ConfigManager& manager);
// For tools that write table blobs (the content compiler).
std::span<const Core::RowClassInfo> ShopTableRowClasses();

} // namespace Vek::Module::Shop
