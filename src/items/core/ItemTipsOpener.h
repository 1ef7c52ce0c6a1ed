#pragma once
// The item tip window (menu 91) for an item id and count, placed beside an anchor.

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::Inventory {

// Nothing opens for an id without an item.
void OpenItemTips(UI::MenuManager& menus, int itemId, int count, Engine::GameObject* anchor, int hideFlag);

} // namespace Vek::Module::Inventory
