#pragma once
// The console log: turns entries into events and hands them to its appenders in
// the order they were added. Fed on the main thread only; takes no locks.

#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {

class IAppender;

class Logger {
public:
    static void addAppender(std::shared_ptr<IAppender> appender);
    static void removeAppender(const std::shared_ptr<IAppender>& appender);

    static void error(std::vector<std::string> lines);
    static void warn(std::vector<std::string> lines);
    static void info(std::vector<std::string> lines);
};

} // namespace Vek::Core
