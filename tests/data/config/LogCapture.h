/*
 * Subscribes to the engine log on construction and unsubscribes on destruction, so a test can
 * count the messages that arrive within a scope.
 */
#pragma once
// Records what the engine log receives while it lives.

#include "engine/log/EngineLog.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core::Testing {

class LogCapture {
public:
    LogCapture() {
        // The listener keeps a pointer to this object, so the object may not be copied, and the id
        // must be kept for removal.
        id_ = Engine::EngineLog::AddListener([this](Engine::LogType, std::string_view message,
                                                    std::string_view, bool) { lines.emplace_back(message); });
    }
    ~LogCapture() { Engine::EngineLog::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Counts messages, not occurrences: a message that holds the text twice adds one.
    int Count(std::string_view text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    void Clear() { lines.clear(); }

    std::vector<std::string> lines;

private:
    int id_ = 0;
};

} // namespace Vek::Core::Testing
