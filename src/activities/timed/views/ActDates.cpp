/*
 * Formats activity times as UTC+8 wall clock text, whatever the time zone of the device. The range
 * function runs both ends through the same formatter.
 */
#include "activities/timed/views/ActDates.h"

#include "ui/text/DateTimeUtils.h"

#include <chrono>

namespace Vek::Module::Activity {
namespace {

constexpr std::int64_t kServerOffset = 8 * 3600;

} // namespace

std::string FormatActDate(std::uint32_t unixSeconds, const std::string& pattern) {
    using namespace std::chrono;
    // Widened to 64 bits before the offset is added, so late times cannot wrap. The shift carries
    // into the date: 57600 (16:00 UTC) becomes 86400, which reads as 00:00 on 2 January 1970.
    const sys_seconds at{seconds(std::int64_t(unixSeconds) + kServerOffset)};
    const year_month_day day{floor<days>(at)};
    const hh_mm_ss clock{at - floor<days>(at)};
    const Utils::DateTime wallClock{.year = static_cast<int>(day.year()),
                                    .month = static_cast<int>(static_cast<unsigned>(day.month())),
                                    .day = static_cast<int>(static_cast<unsigned>(day.day())),
                                    .hour = static_cast<int>(clock.hours().count()),
                                    .minute = static_cast<int>(clock.minutes().count()),
                                    .second = static_cast<int>(clock.seconds().count())};
    return Utils::DateTimeUtils::Format(wallClock, pattern);
}

std::string ActDateRange(std::uint32_t start, std::uint32_t end, const std::string& pattern,
                         const std::string& join) {
    // A single 0 is still formatted, as 08:00 on 1 January 1970.
    if (start == 0 && end == 0) return {};
    return "[ffe11a]" + FormatActDate(start, pattern) + join + FormatActDate(end, pattern) + "[-]";
}

} // namespace Vek::Module::Activity
