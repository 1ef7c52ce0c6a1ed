#pragma once
// The VIP, VIP-plus and top-up tables as the configuration manager keys them.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/TopupConfig.h"
#include "proto/VipConfig.h"
#include "proto/VipPlusConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(VipConfig, "Vek.Module.Vip", "vip", std::int32_t, row.level());
// The VIP-plus rows are keyed one above their id, so that id 0 is a usable row.
VEK_CONFIG_ROW(VipPlusConfig, "Vek.Module.Vip", "super_vipvip", std::int32_t, row.Id() + 1);
VEK_CONFIG_ROW(TopupConfig, "Vek.Module.Vip", "topup", std::int32_t, row.itemId());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Vip {

using VipConfig = Core::PB::VipConfig;
using VipPlusConfig = Core::PB::VipPlusConfig;
using TopupConfig = Core::PB::TopupConfig;
using VipConfigSet = Core::ConfigSet<std::int32_t, VipConfig>;
using VipPlusConfigSet = Core::ConfigSet<std::int32_t, VipPlusConfig>;
using TopupConfigSet = Core::ConfigSet<std::int32_t, TopupConfig>;

void RegisterVipTables(Core::ConfigManager& manager);
// For tools that write table blobs (the content compiler).
std::span<const Core::RowClassInfo> VipTableRowClasses();

} // namespace Vek::Module::Vip
