#include "engine/log/EngineLog.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Vek::Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, EngineLog::Listener> listeners;
    EngineLog::Handler mainThreadHandler;
    int nextId = 1;
    std::atomic<int> consoleLevel{static_cast<int>(LogType::Info)};
    std::atomic<bool> consoleEnabled{true};
    std::thread::id mainThread = std::this_thread::get_id();
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Info:
            return "info";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Exception:
            return "exception";
        case LogType::Assert:
            return "assert";
    }
    return "unknown";
}

void EngineLog::Write(LogType type, std::string_view message, std::string_view stack) {
    LogState& state = State();
    const bool main = IsMainThread();
    std::vector<Listener> listeners;
    Handler handler;
    {
        std::lock_guard lock(state.mutex);
        if (state.consoleEnabled && static_cast<int>(type) >= state.consoleLevel) {
            // Information waits in stdout's buffer for the end of the frame (Flush): a battle
            // settled in one frame logs dozens of lines, and a write per line cost it a twentieth
            // of its time. A warning or worse goes out at once, after the information
            // before it, so the two streams keep their order on one terminal.
            const bool information = type == LogType::Info;
            if (!information) std::fflush(stdout);
            std::FILE* out = information ? stdout : stderr;
            std::fprintf(out, "[%.*s] %.*s\n", static_cast<int>(LogTypeName(type).size()),
                         LogTypeName(type).data(), static_cast<int>(message.size()), message.data());
            if (!information) std::fflush(out);
        }
        listeners.reserve(state.listeners.size());
        for (const auto& [id, listener] : state.listeners) listeners.push_back(listener);
        if (main) handler = state.mainThreadHandler;
    }
    // Listeners run outside the lock so that they may log themselves.
    for (const auto& listener : listeners) listener(type, message, stack, main);
    if (handler) handler(message, stack, type);
}

void EngineLog::Flush() {
    std::lock_guard lock(State().mutex);
    std::fflush(stdout);
}

void EngineLog::SetMainThreadHandler(Handler handler) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.mainThreadHandler = std::move(handler);
}

void EngineLog::SetConsoleLevel(LogType lowest) { State().consoleLevel = static_cast<int>(lowest); }

void EngineLog::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

int EngineLog::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void EngineLog::RemoveListener(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.listeners.erase(id);
}

void EngineLog::MarkMainThread() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.mainThread = std::this_thread::get_id();
}

bool EngineLog::IsMainThread() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.mainThread == std::this_thread::get_id();
}

} // namespace Vek::Engine
