#pragma once
// The log front every part of the client writes through. Each kind of entry has
// its own switch; entries whose switch is on go to the engine's log. Safe to call
// from any thread (the socket threads log too).

#include "engine/log/EngineLog.h"

#include <atomic>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vek::Core {

namespace Detail {
// Objects are logged by their text form: numbers as numbers, classes through a
// ToString() member. A missing object (a null pointer) has no text.
template <class T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept Loggable = std::is_arithmetic_v<T> || HasToString<T>;

template <Loggable T>
std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_arithmetic_v<T>)
        return std::to_string(value);
    else
        return std::string(value.ToString());
}
} // namespace Detail

class Debugger {
public:
    // Receives, instead of the engine's log, the entries whose switch is off:
    // the kind, the text (with the time and frame prefix) and a stack text.
    using Sink = std::function<void(Engine::LogType type, std::string_view text, std::string_view stack)>;

    static std::atomic<bool> isLogEnable;
    static std::atomic<bool> isWarningEnable;
    static std::atomic<bool> isErrorEnable;
    static std::atomic<bool> isExceptionEnable;

    // Installing a sink also prefixes every entry with "HH:MM:SS.ms-frame: ".
    static void SetLogger(Sink sink);
    // What is known of where the last logged exception came from: its type and
    // the chain of errors nested in it.
    static std::string threadStack();

    static void Log(std::string_view text);
    static void Log(const char* text);
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void Log(const T& object) {
        LogObject(object, &Debugger::Log);
    }

    static void LogWarning(std::string_view text);
    static void LogWarning(const char* text);
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void LogWarning(const T& object) {
        LogObject(object, &Debugger::LogWarning);
    }

    static void LogError(std::string_view text);
    static void LogError(const char* text);

    static void LogException(const std::exception& error);
    static void LogException(std::string_view text, const std::exception& error);
    // The exception in flight or caught elsewhere; a null pointer is not logged.
    static void LogException(const std::exception_ptr& error);
    static void LogException(std::string_view text, const std::exception_ptr& error);

private:
    template <class T>
    static void LogObject(const T& object, void (*write)(std::string_view)) {
        if constexpr (requires {
                          object == nullptr;
                          *object;
                      }) {
            if (object != nullptr) write(Detail::TextOf(*object));
        } else {
            write(Detail::TextOf(object));
        }
    }
};

} // namespace Vek::Core
