#pragma once
// The needed-item window (menu 350) over the inventory: its held counts come from the
// pack, its item from the item factory, its refresh from the pack's changes and its
// source button opens the item's sources.

#include <functional>
#include <string>

namespace Vek::Engine {
class InjectionBinder;
}

namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::App {

// The window class; before the context is made.
void RegisterItemDetailPanel();

void PlugItemDetailPanel(Engine::InjectionBinder& binder);

// Opens the window on `count` of item `itemId`, the needed count shown. With `pay` the
// window offers its pay button (captioned `payCaption` when given) while the player
// holds enough, and the button runs `pay`; without it the window only shows the item.
void OpenItemDetail(Module::UI::MenuManager& menus, int itemId, int count, std::string payCaption = {},
                    std::function<void()> pay = {});

} // namespace Vek::App
