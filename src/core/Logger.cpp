/*
 * Turns each entry into one event and passes that same event to every registered appender, so all
 * of them see the same time stamp.
 */
#include "core/Logger.h"

#include "core/LogAppender.h"
#include "core/LoggingEvent.h"

#include <algorithm>

namespace Vek::Core {
namespace {

std::vector<std::shared_ptr<IAppender>>& Appenders() {
    static std::vector<std::shared_ptr<IAppender>> appenders;
    return appenders;
}

void Append(const LogLevel& level, std::vector<std::string> lines) {
    const LoggingEvent event(level, std::move(lines));
    // A copy, so that an appender may add or remove appenders while it is told.
    const auto appenders = Appenders();
    // An appender removed during this loop still gets the current event, and the copied pointer
    // keeps it alive until then; one added gets only later events.
    for (const auto& appender : appenders) appender->doAppend(event);
}

} // namespace

void Logger::addAppender(std::shared_ptr<IAppender> appender) {
    if (appender) Appenders().push_back(std::move(appender));
}

void Logger::removeAppender(const std::shared_ptr<IAppender>& appender) {
    auto& appenders = Appenders();
    // Removes every occurrence, so an appender added twice is gone after one call.
    appenders.erase(std::remove(appenders.begin(), appenders.end(), appender), appenders.end());
}

void Logger::error(std::vector<std::string> lines) { Append(LogLevel::ERROR, std::move(lines)); }
void Logger::warn(std::vector<std::string> lines) { Append(LogLevel::WARN, std::move(lines)); }
void Logger::info(std::vector<std::string> lines) { Append(LogLevel::INFO, std::move(lines)); }

} // namespace Vek::Core
