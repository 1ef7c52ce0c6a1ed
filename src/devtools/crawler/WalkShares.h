#pragma once
// Which of the walks side by side takes which button. By their place in the base's list
// (the home city and the HUD) the base's buttons fall to the walks in turn, which leaves
// the buttons that lead to many windows to whichever walk they happen to fall to; a share
// list deals them by what they cost instead: one line "K[,K...] PATH" per button, for the
// walks K of N (from 1) that tap it, PATH the button's path under the window root. A
// button of another window may be listed too: the walks that explore that window and are
// not named leave it alone, so that the windows behind a heavy base button are shared by
// the walks the base button is dealt to. '#' starts a comment line. Base buttons the list
// does not name go by their place; other buttons it does not name are every walk's.

#include <istream>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Vek::Module::DevTools {

// Each listed button's walks, from 0.
using WalkShareList = std::map<std::string, std::set<int>>;

// The list; none, with `error` naming the line, when a line names no button or a walk
// outside 1..parts.
std::optional<WalkShareList> ReadWalkShares(std::istream& in, int parts, std::string& error);

} // namespace Vek::Module::DevTools
