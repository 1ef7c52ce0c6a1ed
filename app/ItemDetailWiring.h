#pragma once
// The needed-item window (menu 350) over the inventory: its held counts come from the
// pack, its item from the item factory, its refresh from the pack's changes and its
// source button opens the item's sources.

namespace Vek::Engine {
class InjectionBinder;
}

namespace Vek::App {

// The window class; before the context is made.
void RegisterItemDetailPanel();

void PlugItemDetailPanel(Engine::InjectionBinder& binder);

} // namespace Vek::App
