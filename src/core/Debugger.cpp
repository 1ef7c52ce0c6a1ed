#include "core/Debugger.h"

#include "core/LocalClock.h"
#include "engine/time/Time.h"

#include <cxxabi.h>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <typeinfo>

namespace Vek::Core {

std::atomic<bool> Debugger::isLogEnable{true};
std::atomic<bool> Debugger::isWarningEnable{true};
std::atomic<bool> Debugger::isErrorEnable{true};
std::atomic<bool> Debugger::isExceptionEnable{true};

namespace {

struct DebuggerState {
    std::mutex mutex;
    Debugger::Sink logger;
    std::string threadStack;
};

DebuggerState& State() {
    static DebuggerState state;
    return state;
}

Debugger::Sink CurrentSink() {
    std::lock_guard lock(State().mutex);
    return State().logger;
}

std::string Demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

// One line per error, outermost first, following std::nested_exception links.
void DescribeChain(const std::exception& error, std::string& out) {
    out += Demangled(typeid(error).name());
    out += ": ";
    out += error.what();
    out += '\n';
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        DescribeChain(inner, out);
    } catch (...) {
        out += "unknown error\n";
    }
}

std::string TimeAndFramePrefix() {
    const LocalTime now = LocalClock::Now();
    char text[96];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%d-%d: ", now.hour, now.minute, now.second,
                  now.millisecond, static_cast<int>(Engine::Time::FrameCount() % 999));
    return text;
}

void Write(const std::atomic<bool>& enabled, Engine::LogType engineType, Engine::LogType sinkType,
           std::string_view text, std::string_view stack) {
    const Debugger::Sink sink = CurrentSink();
    const bool on = enabled.load();
    if (!on && !sink) return;
    const std::string line = sink ? TimeAndFramePrefix() + std::string(text) : std::string(text);
    if (on)
        Engine::EngineLog::Write(engineType, line, stack);
    else
        sink(sinkType, line, stack);
}

} // namespace

void Debugger::SetLogger(Sink sink) {
    std::lock_guard lock(State().mutex);
    State().logger = std::move(sink);
}

std::string Debugger::threadStack() {
    std::lock_guard lock(State().mutex);
    return State().threadStack;
}

void Debugger::Log(std::string_view text) {
    Write(isLogEnable, Engine::LogType::Info, Engine::LogType::Info, text, {});
}

void Debugger::Log(const char* text) {
    if (text != nullptr) Log(std::string_view(text));
}

void Debugger::LogWarning(std::string_view text) {
    Write(isWarningEnable, Engine::LogType::Warning, Engine::LogType::Warning, text, {});
}

void Debugger::LogWarning(const char* text) {
    if (text != nullptr) LogWarning(std::string_view(text));
}

void Debugger::LogError(std::string_view text) {
    Write(isErrorEnable, Engine::LogType::Error, Engine::LogType::Error, text, {});
}

void Debugger::LogError(const char* text) {
    if (text != nullptr) LogError(std::string_view(text));
}

void Debugger::LogException(const std::exception& error) { LogException(std::string_view(), error); }

void Debugger::LogException(std::string_view text, const std::exception& error) {
    std::string stack;
    DescribeChain(error, stack);
    {
        std::lock_guard lock(State().mutex);
        State().threadStack = stack;
    }
    // Exceptions go to the engine's error log, not its exception log.
    Write(isExceptionEnable, Engine::LogType::Error, Engine::LogType::Exception,
          std::string(text) + error.what(), stack);
}

void Debugger::LogException(const std::exception_ptr& error) { LogException(std::string_view(), error); }

void Debugger::LogException(std::string_view text, const std::exception_ptr& error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogException(text, e);
    } catch (...) {
        LogException(text, std::runtime_error("unknown error"));
    }
}

} // namespace Vek::Core
