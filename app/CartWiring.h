#pragma once
// Plugs the escort carts into the client once the application context exists: the
// service's ports (system messages, the reward window, battle points, the VIP colour,
// item names, the daily board), its once-a-second update from the game start, the
// reconnect step and the window's ports.

namespace Vek::Core {
class ModuleContext;
class TimeManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::App {

// The window classes; before the context is made.
void RegisterCartParts();

void PlugCart(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time);

} // namespace Vek::App
