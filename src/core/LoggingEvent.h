#pragma once
// One entry of the console log: its level, its lines and the local time it was made.

#include "core/LogLevel.h"

#include <string>
#include <vector>

namespace Vek::Core {

struct LoggingEvent {
    // Stamps the event with the local time, "hh:mm:ss" on a 12-hour dial.
    LoggingEvent(const LogLevel& eventLevel, std::vector<std::string> lines);
    // An event made earlier, with the time it was stamped with.
    LoggingEvent(const LogLevel& eventLevel, std::vector<std::string> lines, std::string madeAt);

    const LogLevel* level;
    std::vector<std::string> message;
    std::string time;
};

} // namespace Vek::Core
