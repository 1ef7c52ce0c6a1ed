#pragma once
// The engine's log: where every layer's log entries end up. The game's log front
// (Debugger) writes here; tools that want to see every entry (the in-game console,
// tests) subscribe as listeners. Thread-safe: socket threads log too.

#include <functional>
#include <string>
#include <string_view>

namespace Vek::Engine {

enum class LogType { Info = 0, Warning = 1, Error = 2, Exception = 3, Assert = 4 };

std::string_view LogTypeName(LogType type);

class EngineLog {
public:
    // message, stack trace (may be empty), and whether it came from the main thread.
    using Listener =
        std::function<void(LogType, std::string_view message, std::string_view stack, bool mainThread)>;

    static void Write(LogType type, std::string_view message, std::string_view stack = {});
    // Writes out the information lines the console holds; the frame driver calls it at the
    // end of every frame, and the process's exit does.
    static void Flush();

    // Entries below this level are not printed to the console; listeners still see them.
    static void SetConsoleLevel(LogType lowest);
    static void SetConsoleEnabled(bool enabled);

    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // The one handler of entries written on the main thread (after the listeners); a
    // new handler replaces the last, an empty one removes it.
    using Handler = std::function<void(std::string_view message, std::string_view stack, LogType type)>;
    static void SetMainThreadHandler(Handler handler);

    // The thread that runs frames; entries from it are marked as main-thread entries.
    static void MarkMainThread();
    static bool IsMainThread();
};

} // namespace Vek::Engine
