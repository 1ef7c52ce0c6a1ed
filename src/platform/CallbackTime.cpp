/*
 * Formats a Unix time as local date and time, or returns the plain number of seconds if conversion
 * or formatting fails.
 */
#include "platform/CallbackTime.h"

#include <ctime>

namespace Vek::Core {

std::string CallbackTime(std::int64_t unixSeconds) {
    const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    if (!localtime_r(&seconds, &parts)) return std::to_string(unixSeconds);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return length ? std::string(text, length) : std::to_string(unixSeconds);
}

} // namespace Vek::Core
