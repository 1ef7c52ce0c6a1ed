/*
 * Pairs a level's type with its name in shared constants, which events refer to by address; the
 * private constructor keeps other code from making up new pairs.
 */
#pragma once
// Levels of the console log's events.

#include <string_view>

namespace Vek::Core {

// The numbers do not rank severity: DEBUG (4) is above ERROR (3).
enum class LogLevelType { ALL = 0, INFO = 1, WARN = 2, ERROR = 3, DEBUG = 4, REPORT = 5 };

class LogLevel {
public:
    static const LogLevel ALL;
    static const LogLevel INFO;
    static const LogLevel WARN;
    static const LogLevel ERROR;
    static const LogLevel DEBUG;
    static const LogLevel REPORT;

    LogLevelType type() const { return type_; }
    std::string_view name() const { return name_; }

private:
    constexpr LogLevel(LogLevelType type, std::string_view name) : type_(type), name_(name) {}

    LogLevelType type_;
    std::string_view name_;
};

} // namespace Vek::Core
