/*
 * Converts between Unix seconds, wall-clock fields and short texts. LocalDateTime goes from
 * seconds to fields in the device's zone, and GetStamp goes back by counting days and reading the
 * fields as UTC+8. GetNowStamp chains the two, so its result equals the real Unix time where the
 * device's zone is UTC+8. The two clock texts go through the composite formatter by way of Clock.
 */
#include "ui/text/DateTimeUtils.h"

#include "ui/text/CompositeFormat.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace Vek::Utils {

namespace {

// Days since 1970-01-01 in the Gregorian calendar. The year is made to start in March, so the leap
// day falls at its end and January and February belong to the year before. 1970-01-01 gives y
// 1969, era 4, yoe 369, doy 306 and doe 135080, and 584388 + 135080 - 719468 = 0.
std::int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

DateTime FromTm(const std::tm& t, int millisecond) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, millisecond};
}

DateTime LocalDateTime(double unixSeconds) {
    // floor keeps the rest positive before 1970: -0.25 becomes second -1 and 750 milliseconds.
    double whole = std::floor(unixSeconds);
    auto t = static_cast<std::time_t>(whole);
    std::tm local{};
    localtime_r(&t, &local);
    return FromTm(local, static_cast<int>((unixSeconds - whole) * 1000));
}

std::string Clock(std::initializer_list<FormatArg> fields, std::string_view format) {
    return FormatStandard(format, std::span<const FormatArg>(fields.begin(), fields.size())).value_or("");
}

} // namespace

DateTime DateTimeUtils::ConvertIntDatetime(double utc) { return LocalDateTime(utc); }

std::string DateTimeUtils::Format(const DateTime& dt, std::string_view pattern) {
    const struct {
        std::string_view token;
        int value;
        int width;
    } fields[] = {{"yyyy", dt.year, 4}, {"MM", dt.month, 2},  {"dd", dt.day, 2},
                  {"HH", dt.hour, 2},   {"mm", dt.minute, 2}, {"ss", dt.second, 2}};
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        // Near the end substr returns a shorter piece, which matches no token, so a lone "M" is
        // copied as it stands.
        const auto field = std::find_if(std::begin(fields), std::end(fields), [&](const auto& candidate) {
            return pattern.substr(i, candidate.token.size()) == candidate.token;
        });
        if (field == std::end(fields)) {
            out += pattern[i++];
            continue;
        }
        char text[16];
        std::snprintf(text, sizeof text, "%0*d", field->width, field->value);
        out += text;
        i += field->token.size();
    }
    return out;
}

std::string DateTimeUtils::ToHHMMSS(int s) {
    // 90061 gives 25 hours, 1501 - 1500 = 1 minute and 1 second: "25:01:01".
    int hours = s / 3600;
    return Clock({hours, s / 60 - hours * 60, s % 60}, "{0:00}:{1:00}:{2:00}");
}

// Whole hours are dropped: 3725 gives "02:05".
std::string DateTimeUtils::ToMMSS(int s) { return Clock({s / 60 % 60, s % 60}, "{0:00}:{1:00}"); }

std::uint32_t DateTimeUtils::GetStamp(const DateTime& dt) {
    std::int64_t days =
        DaysFromCivil(dt.year, static_cast<unsigned>(dt.month), static_cast<unsigned>(dt.day));
    // 1970-01-01 08:00 gives 28800 - 28800 = 0; milliseconds are left out.
    std::int64_t seconds = days * 86400 + dt.hour * 3600 + dt.minute * 60 + dt.second - 8 * 3600;
    return static_cast<std::uint32_t>(seconds);
}

std::uint32_t DateTimeUtils::GetNowStamp() {
    auto now = std::chrono::system_clock::now();
    double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    return GetStamp(LocalDateTime(seconds));
}

} // namespace Vek::Utils
