/*
 * Builds the opening span of a schedule row as text from its first weekday, opening time and
 * duration. A missing row, or one without a weekday, gives an empty string.
 */
#include "pvp/tournamentex/view/GlobalPVPExSchedule.h"

#include "activities/schedule/ActControlService.h"
#include "core/Debugger.h"

#include <cmath>
#include <cstdio>

namespace Vek::Module::NationWar {

namespace {

constexpr int kMinutesADay = 1440;

std::string Clock(int hour, int minute) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

} // namespace

std::string GlobalPVPExSchedule::Text(const Activity::ActControlConfig* row, const std::string& prefix,
                                      bool withWeekdays) {
    if (!row) return {};
    const auto weekdays = Activity::ValidWeekDays(*row);
    if (!weekdays || weekdays->empty()) {
        Core::Debugger::LogWarning("GlobalPVPExSchedule: schedule row " + std::to_string(row->actId()) +
                                   " names no weekday");
        return {};
    }
    const int start = weekdays->front();
    // The end is counted in minutes from midnight of the start day and may run past it: opening at
    // 23:00 for 120 minutes gives 1380 + 120 = 1500, so days is 2, endDay the following weekday (6
    // wraps to 0) and endOfDay 60, printed as 01:00.
    const int end = Activity::OpenTime(*row) + row->durationMinutes();
    const int days = static_cast<int>(std::ceil(static_cast<double>(end) / kMinutesADay));
    const int endDay = ((start + days - 1) % 7 + 7) % 7;
    const int endOfDay = ((end % kMinutesADay) + kMinutesADay) % kMinutesADay;
    const auto day = [withWeekdays](int weekday) {
        return withWeekdays ? Activity::ActControlService::ConvertWeekDayToString(weekday) : std::string();
    };
    return prefix + day(start) + Clock(Activity::OpenHour(*row), Activity::OpenMinute(*row)) + "-" +
           day(endDay) + Clock(endOfDay / 60, endOfDay % 60);
}

} // namespace Vek::Module::NationWar
