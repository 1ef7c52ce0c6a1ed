#pragma once
// The sign-in tables: the day rewards of every month ("daily_sign", key "month_day")
// and the month's cumulative rewards ("total_sign", key totalDay).

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/RegisterAddUpConfig.h"
#include "proto/RegisterConfig.h"

#include <cstdint>
#include <span>
#include <string>

namespace Vek::Module::Activity {
inline std::string RegisterKey(int months, int days) {
    return std::to_string(months) + "_" + std::to_string(days);
}
} // namespace Vek::Module::Activity

VEK_CONFIG_ROW(RegisterConfig, "Vek.Module.Register", "daily_sign", std::string,
               Vek::Module::Activity::RegisterKey(row.months(), row.days()));
VEK_CONFIG_ROW(RegisterAddUpConfig, "Vek.Module.Register", "total_sign", std::int32_t, row.totalDay());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Activity {

using RegisterConfig = Core::PB::RegisterConfig;
using RegisterAddUpConfig = Core::PB::RegisterAddUpConfig;
using RegisterConfigSet = Core::ConfigSet<std::string, RegisterConfig>;
using RegisterAddUpConfigSet = Core::ConfigSet<std::int32_t, RegisterAddUpConfig>;

void RegisterSignInTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> SignInTableRowClasses();

} // namespace Vek::Module::Activity
