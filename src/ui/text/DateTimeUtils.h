#pragma once
// Unix timestamps to date-times and back, and two clock texts. Stamps the client
// makes from the device clock read its wall clock as UTC+8.

#include <cstdint>
#include <string>
#include <string_view>

namespace Vek::Utils {

// A wall-clock date and time, without a zone.
struct DateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const DateTime&) const = default;
};

class DateTimeUtils {
public:
    // The device-local date-time of a Unix timestamp.
    static DateTime ConvertIntDatetime(double utc);
    // The date-time in a pattern where yyyy, MM, dd, HH, mm and ss stand for its fields
    // (zero-padded); any other character stands for itself.
    static std::string Format(const DateTime& dt, std::string_view pattern);
    // "{0:00}:{1:00}:{2:00}" of the whole duration; hours are not wrapped.
    static std::string ToHHMMSS(int s);
    static std::string ToMMSS(int s);
    // Seconds from 1970-01-01 08:00 to the wall-clock value of `dt`.
    static std::uint32_t GetStamp(const DateTime& dt);
    static std::uint32_t GetNowStamp();
};

} // namespace Vek::Utils
