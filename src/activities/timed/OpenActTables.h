#pragma once
// The timed-activity table ("new_server_activity"): one row per reward cell, the title
// row of an activity being the row whose key ends in 1 (the scripts read the same blob
// through their own smaller row, OpenActLuaConfig), its side tables, and the scripts'
// activity menu ("activity_menu").

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/ActivityMenu.h"
#include "proto/OpenActConfig.h"
#include "proto/OpenActLuaConfig.h"
#include "proto/OrderBuyConfig.h"
#include "proto/ShareParamConfig.h"
#include "proto/TurnTableConfig.h"
#include "proto/WonderVipConfig.h"

#include <cstdint>
#include <span>

namespace Vek::Module::Activity {
// The cell key: activity id × 100 + serial, with a second index activity id × 100 + serial × 10 + second.
constexpr std::int32_t OpenActKey(std::int32_t id, std::int32_t serialId, std::int32_t secondId) {
    return secondId == 0 ? id * 100 + serialId : id * 100 + serialId * 10 + secondId;
}
} // namespace Vek::Module::Activity

VEK_CONFIG_ROW(OpenActConfig, "Vek.Module.OpenServiceActivity", "new_server_activity", std::int32_t,
               Vek::Module::Activity::OpenActKey(row.id(), row.serialId(), row.secondId()));
VEK_CONFIG_ROW(OpenActLuaConfig, "Vek.Module.OpenServiceActivity", "new_server_activity", std::int32_t,
               row.id() * 100 + row.serialId());
VEK_CONFIG_ROW(ActivityMenu, "Vek.Module.OpenServiceActivity", "activity_menu", std::int32_t, row.id());
VEK_CONFIG_ROW(WonderVipConfig, "Vek.Module.OpenServiceActivity", "wonder_vip", std::int32_t, row.id());
VEK_CONFIG_ROW(ShareParamConfig, "Vek.Module.OpenServiceActivity", "share", std::int32_t, row.id());
VEK_CONFIG_ROW(TurnTableConfig, "Vek.Module.OpenServiceActivity", "turntable", std::int32_t, row.id());
VEK_CONFIG_ROW(OrderBuyConfig, "Vek.Module.OpenServiceActivity", "order_buy", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Activity {

using OpenActConfig = Core::PB::OpenActConfig;
using OpenActConfigSet = Core::ConfigSet<std::int32_t, OpenActConfig>;
using WonderVipConfig = Core::PB::WonderVipConfig;
using WonderVipConfigSet = Core::ConfigSet<std::int32_t, WonderVipConfig>;
using ShareParamConfig = Core::PB::ShareParamConfig;
using ShareParamConfigSet = Core::ConfigSet<std::int32_t, ShareParamConfig>;
using TurnTableConfig = Core::PB::TurnTableConfig;
using TurnTableConfigSet = Core::ConfigSet<std::int32_t, TurnTableConfig>;
using OrderBuyConfig = Core::PB::OrderBuyConfig;
using OrderBuyConfigSet = Core::ConfigSet<std::int32_t, OrderBuyConfig>;

void RegisterTimedActivityTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> TimedActivityTableRowClasses();

} // namespace Vek::Module::Activity
