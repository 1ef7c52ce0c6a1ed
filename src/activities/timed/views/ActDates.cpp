#include "activities/timed/views/ActDates.h"

#include <chrono>
#include <cstdio>

namespace Vek::Module::Activity {
namespace {

constexpr std::int64_t kServerOffset = 8 * 3600;

std::string Padded(long value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*ld", width, value);
    return text;
}

} // namespace

std::string FormatActDate(std::uint32_t unixSeconds, const std::string& pattern) {
    using namespace std::chrono;
    const sys_seconds at{seconds(std::int64_t(unixSeconds) + kServerOffset)};
    const year_month_day day{floor<days>(at)};
    const hh_mm_ss clock{at - floor<days>(at)};
    const struct {
        const char* token;
        std::string value;
    } fields[] = {{"yyyy", Padded(static_cast<int>(day.year()), 4)},
                  {"MM", Padded(static_cast<unsigned>(day.month()), 2)},
                  {"dd", Padded(static_cast<unsigned>(day.day()), 2)},
                  {"HH", Padded(clock.hours().count(), 2)},
                  {"mm", Padded(clock.minutes().count(), 2)},
                  {"ss", Padded(static_cast<long>(clock.seconds().count()), 2)}};
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        bool matched = false;
        for (const auto& field : fields) {
            const std::string_view token = field.token;
            if (pattern.compare(i, token.size(), token) != 0) continue;
            out += field.value;
            i += token.size();
            matched = true;
            break;
        }
        if (!matched) out += pattern[i++];
    }
    return out;
}

std::string ActDateRange(std::uint32_t start, std::uint32_t end, const std::string& pattern,
                         const std::string& join) {
    if (start == 0 && end == 0) return {};
    return "[ffe11a]" + FormatActDate(start, pattern) + join + FormatActDate(end, pattern) + "[-]";
}

} // namespace Vek::Module::Activity
