#pragma once
// The row of a scheduled activity ("actcontrol", key actId) and what the schedule's
// readers derive from it: opening and push times of day, the valid weekdays.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/ActControlConfig.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

VEK_CONFIG_ROW(ActControlConfig, "Vek.Module.ActControl", "actcontrol", std::int32_t, row.actId());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Activity {

using ActControlConfig = Core::PB::ActControlConfig;
using ActControlConfigSet = Core::ConfigSet<std::int32_t, ActControlConfig>;

// Well-known activity ids.
enum class ActId : int { NationWar = 3 };

// The hour and minute of an "hh:mm" text: 0 for an empty text or a missing part.
int HourOf(std::string_view hhmm);
int MinuteOf(std::string_view hhmm);

inline int OpenHour(const ActControlConfig& row) { return HourOf(row.openTimeStr()); }
inline int OpenMinute(const ActControlConfig& row) { return MinuteOf(row.openTimeStr()); }
inline int OpenTime(const ActControlConfig& row) { return OpenHour(row) * 60 + OpenMinute(row); }
inline int PushHour(const ActControlConfig& row) { return HourOf(row.pushTimeStr()); }
inline int PushMinute(const ActControlConfig& row) { return MinuteOf(row.pushTimeStr()); }
inline int PushTime(const ActControlConfig& row) { return PushHour(row) * 60 + PushMinute(row); }
// The weekdays (0 Sunday to 6 Saturday) of the row in text order, others dropped;
// none at all for an empty text.
std::optional<std::vector<int>> ValidWeekDays(const ActControlConfig& row);

void RegisterScheduleTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> ScheduleTableRowClasses();

} // namespace Vek::Module::Activity
