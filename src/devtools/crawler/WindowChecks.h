#pragma once
// What a player should never meet in an open window, as the interface walk looks for it:
// two visible texts drawn over each other, a text its widget cuts off, the name of an
// asset shown as text, and a window drawn under another window that is shown (what covers
// what a player needs is in CoverChecks.h). Each finding is one line naming the objects by
// their paths under the window.

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::UI {
class Window;
}

namespace Vek::Module::DevTools {

std::vector<std::string> OverlappingTexts(const Engine::GameObject& window);
std::vector<std::string> CutOffTexts(const Engine::GameObject& window);
std::vector<std::string> AssetNamesShown(const Engine::GameObject& window);
// Whether a shown panel of `other` is drawn over `window`'s own panel.
bool DrawnUnder(UI::Window& window, UI::Window& other);
// Whether `text` reads as the name of an asset rather than as words: a resource path
// ("UI/Hero/HeroMain", "icon.png") or an identifier of the asset naming scheme
// ("T_CommonUI_BG10", "P_CommonUI_ButtonRed").
bool LooksLikeAssetName(std::string_view text);

} // namespace Vek::Module::DevTools
