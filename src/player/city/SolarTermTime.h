#pragma once
// The solar-term table's times: "year.month.day.hour.minute.second" as a wall-clock
// time of the device's zone, in Unix seconds.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vek::Module::ImperialCity {

// None unless the text holds exactly six integers separated by ".".
std::optional<std::int64_t> ParseSolarTermTime(std::string_view text, std::int64_t zoneOffsetSeconds);

// The device zone's offset from UTC at the Unix epoch, in seconds east.
std::int64_t DeviceZoneOffsetAtEpoch();

} // namespace Vek::Module::ImperialCity
