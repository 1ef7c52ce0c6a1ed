#pragma once
// Category tags for log lines; free for any part of the client to prefix its lines with.

namespace Vek::Module::DevTools {

struct DebuggerType {
    static constexpr const char* NONE = "[None]";
    static constexpr const char* CORE = "[Core]";
    static constexpr const char* BATTLE = "[Battle]";
    static constexpr const char* IMPERIALCITY = "[ImperialCity]";
    static constexpr const char* DUNGEON = "[Dungeon]";
};

} // namespace Vek::Module::DevTools
