/*
 * Both constructors keep the level's address, not a copy, so the level passed in must outlive the
 * event, as LogLevel's static constants do.
 */
#include "core/LoggingEvent.h"

#include "core/LocalClock.h"

namespace Vek::Core {

LoggingEvent::LoggingEvent(const LogLevel& eventLevel, std::vector<std::string> lines)
    : level(&eventLevel), message(std::move(lines)), time(FormatClock12(LocalClock::Now())) {}

LoggingEvent::LoggingEvent(const LogLevel& eventLevel, std::vector<std::string> lines, std::string madeAt)
    : level(&eventLevel), message(std::move(lines)), time(std::move(madeAt)) {}

} // namespace Vek::Core
