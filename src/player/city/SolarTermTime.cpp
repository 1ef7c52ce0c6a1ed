/*
 * Turns a dotted wall-clock text into Unix seconds by counting calendar days and subtracting a
 * zone offset, and works out that offset from the local time at the epoch.
 */
#include "player/city/SolarTermTime.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace Vek::Module::ImperialCity {

std::optional<std::int64_t> ParseSolarTermTime(std::string_view text, std::int64_t zoneOffsetSeconds) {
    std::int64_t parts[6] = {};
    std::size_t count = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view cell = text.substr(0, dot);
        // Tested before parsing, so a seventh cell is refused before it could be written past the
        // array; an empty cell, as in "2024..1", is refused too.
        if (count == 6 || cell.empty()) return std::nullopt;
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), parts[count]);
        // The number must fill its cell: "5a" parses as 5 but stops early and is refused.
        if (error != std::errc{} || end != cell.data() + cell.size()) return std::nullopt;
        ++count;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count != 6) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{static_cast<int>(parts[0])}, month{static_cast<unsigned>(parts[1])},
                              day{static_cast<unsigned>(parts[2])}};
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = sys_days{date}.time_since_epoch().count();
    // "1970.1.2.0.0.0" at offset 28800 gives 86400 - 28800 = 57600.
    return days * 86400 + parts[3] * 3600 + parts[4] * 60 + parts[5] - zoneOffsetSeconds;
}

std::int64_t DeviceZoneOffsetAtEpoch() {
    const std::time_t zero = 0;
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &zero);
#else
    localtime_r(&zero, &local);
#endif
    // The local wall clock at the epoch is on 1 January 1970 east of UTC and on
    // 31 December 1969 west of it.
    const std::int64_t clock = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    // Five hours west the clock reads 19:00 on the day before: 68400 - 86400 = -18000.
    return local.tm_year < 70 ? clock - 86400 : clock;
}

} // namespace Vek::Module::ImperialCity
