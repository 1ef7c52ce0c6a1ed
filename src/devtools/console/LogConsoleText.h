#pragma once
// The pure parts of the log console: the log text as display lines (each keeps its
// colour markup and its line break), the slice of at most 100 lines that a clip offset
// shows, and the console's command line (five commands in any letter case; any other
// line goes to the server as game-master commands, one per '|' piece, empty ones too).

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "core/Hook.h"

namespace Vek::Module::DevTools {

constexpr int kLogLineHeight = 19;
constexpr int kLogLinesShown = 100;

std::vector<std::string> SplitDisplayLines(std::string_view text);

// [start, end) of the display lines shown at vertical clip offset y.
std::pair<int, int> VisibleSlice(float y, int lineCount);

struct LogConsoleActions {
    Core::Hook<void(const std::string& text, const std::string& path)> writeLogToFile{
        "LogConsoleActions.writeLogToFile"};
    Core::Hook<void(bool end)> debugSnapshot{"LogConsoleActions.debugSnapshot"};
    Core::Hook<void()> clean{"LogConsoleActions.clean"};
    Core::Hook<void()> showColorEffects{"LogConsoleActions.showColorEffects"};
    Core::Hook<void(int menuId)> openMenu{"LogConsoleActions.openMenu"};
    Core::Hook<void(const std::string& content)> sendGmCommand{"LogConsoleActions.sendGmCommand"};
    Core::Hook<std::string()> plainLogText{
        "LogConsoleActions.plainLogText"}; // the ring's text with markup removed
};

void RunLogConsoleCommand(const std::string& line, const LogConsoleActions& actions);

} // namespace Vek::Module::DevTools
