#pragma once
// What a player sees in an open window but cannot have, as the interface walk looks for
// it: a button, building or tab that a tap at the middle of its shown part does not reach
// (another object takes the touch there, or nothing does); a text that another widget is
// drawn over; the text of a fixed control that the screen, its notch or the clip region of
// its panel cuts (a map or a list that scrolls may show its content cut at its edge).
// What lies in the window counts, and what lies in the `earlier` windows, those that were
// open before it (the HUD, the window that opened it): a pop-up that opened with it or
// after it covers it by design. `notch` is the width in UI units of the band that a notch
// takes at either side of the screen, 0 without one; what shows there is not seen. Each
// finding is one line naming the objects by their paths under the window.

#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::DevTools {

using Windows = std::vector<const Engine::GameObject*>;

std::vector<std::string> UntakenTouches(Engine::GameObject& window, const Windows& earlier, float notch);
std::vector<std::string> CoveredTexts(const Engine::GameObject& window, const Windows& earlier);
std::vector<std::string> ScreenCutTexts(const Engine::GameObject& window, float notch);
// The three, on the screen the screen manager reports, with or without a notch.
std::vector<std::string> CoverFindings(Engine::GameObject& window, const Windows& earlier);

} // namespace Vek::Module::DevTools
