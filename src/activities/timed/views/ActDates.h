#pragma once
// The date range of a timed activity: start and end at UTC+8 in the date pattern of the
// text table (yyyy, MM, dd, HH, mm, ss stand for the fields), joined by the join text.

#include <cstdint>
#include <string>

namespace Vek::Module::Activity {

// The text table's rows of the date pattern and of the join between two dates.
inline constexpr int kDatePattern = 351, kDateJoin = 352;

std::string FormatActDate(std::uint32_t unixSeconds, const std::string& pattern);
// Empty when both are 0.
std::string ActDateRange(std::uint32_t start, std::uint32_t end, const std::string& pattern,
                         const std::string& join);

} // namespace Vek::Module::Activity
