#pragma once
// The lord figure standing in a ladder slot (arena opponents and champions, nobility
// holders). The slot holds one animator per sex, "man" and "woman", each an object with
// the press clips "pos" and "lost_pos" whose child "figure" shows the lord's looping
// window figure; under the figure, "weapon" is the weapon every lord carries and
// "kingWeapon" the one of the highest rank. Missing parts are skipped.

#include <string_view>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar::LadderFigure {

inline constexpr std::string_view kPress = "pos", kVacant = "lost_pos";

// Hides both animators, then shows the one of the player's sex wearing the player's lord.
void Show(Engine::GameObject* slot, const CommonUI::CommonPlayer& player);
// Hides both animators.
void Hide(Engine::GameObject* slot);
// The window figure's template component, unless the client registered it already.
void RegisterTemplateComponent();
// Plays `clip` on the animator of the player's sex.
void Play(Engine::GameObject* slot, const CommonUI::CommonPlayer& player, std::string_view clip);

} // namespace Vek::Module::NationWar::LadderFigure
