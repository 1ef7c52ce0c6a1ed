#pragma once
// The shared player widgets as the guild templates hold them: the widget sits on a holder
// object and draws into the holder's parts, found by name the first time it is asked for.

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::CommonUI {
class PlayerIcon;
class PlayerNameAndFaction;
} // namespace Vek::Module::CommonUI

namespace Vek::Module::Guild {

// The player icon on `holder`, drawing into the holder's sprite and its "levelLabel" (or
// "level") label when it has one; none without a holder or icon.
CommonUI::PlayerIcon* PlayerIconAt(Engine::GameObject* holder);
// The name-and-flag widget on `holder`, writing its "nameLabel" and "flag" children.
CommonUI::PlayerNameAndFaction* NameAndFactionAt(Engine::GameObject* holder);
// Names both widgets for the window templates, unless another window's registry did.
void RegisterPlayerWidgets();

} // namespace Vek::Module::Guild
