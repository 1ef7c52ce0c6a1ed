#pragma once
// Which of the walks side by side takes which button of the base (the home city and the
// HUD). By their place in the base's list the buttons fall to the walks in turn, which
// leaves the buttons that lead to many windows to whichever walk they happen to fall to; a
// share list deals them by what they cost instead: one line "K PATH" per button, for
// walk K of N (from 1), PATH the button's path under the window root. '#' starts a
// comment line. Buttons the list does not name still go by their place.

#include <istream>
#include <map>
#include <optional>
#include <string>

namespace Vek::Module::DevTools {

// The buttons by path, each with its walk from 0; none, with `error` naming the line, when
// a line names no button or a walk outside 1..parts.
std::optional<std::map<std::string, int>> ReadWalkShares(std::istream& in, int parts, std::string& error);

} // namespace Vek::Module::DevTools
