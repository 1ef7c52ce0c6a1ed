/*
 * Collects engine log messages for as long as a capture object lives and lets tests search them by
 * substring. The constructor silences the console and adds a listener that appends to a public
 * list; the destructor removes the listener and switches the console and the Debugger's log levels
 * on.
 */
#pragma once
// Records what reaches the engine's log while a test runs, with the console quiet,
// and restores the log front's switches afterwards.

#include "core/Debugger.h"
#include "engine/log/EngineLog.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core::Testing {

struct LogEntry {
    Engine::LogType type;
    std::string message;
    std::string stack;
    friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

class LogCapture {
public:
    LogCapture() {
        Engine::EngineLog::SetConsoleEnabled(false);
        id_ = Engine::EngineLog::AddListener(
            [this](Engine::LogType type, std::string_view message, std::string_view stack, bool) {
                // The views do not own their text, so it is copied into strings that can outlive
                // the call.
                entries.push_back({type, std::string(message), std::string(stack)});
            });
    }
    ~LogCapture() {
        // The listener writes through this object's pointer, so it must be gone before the entries
        // are destroyed.
        Engine::EngineLog::RemoveListener(id_);
        // These are fixed values, not the ones found at construction, so the end of one capture
        // also turns the console on for another that is still alive.
        Engine::EngineLog::SetConsoleEnabled(true);
        Debugger::isLogEnable = true;
        Debugger::isWarningEnable = true;
        Debugger::isErrorEnable = true;
        Debugger::isExceptionEnable = true;
        Debugger::SetLogger(nullptr);
    }
    // A copy would share the listener id, while the listener still pointed at the first object.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& entry : entries) out.push_back(entry.message);
        return out;
    }
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    // How many messages hold `text`.
    int Count(std::string_view text) const {
        // Counts messages and not occurrences: a message holding the text twice adds 1.
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [text](const LogEntry& entry) {
            return entry.message.find(text) != std::string::npos;
        }));
    }
    void Clear() { entries.clear(); }

    std::vector<LogEntry> entries;

private:
    int id_ = 0;
};

} // namespace Vek::Core::Testing
