#pragma once
// Plugs the daily-activity board, the quiz state and the horse racing into the client:
// the window manager's unlock tests and menus, the HUD's red point of menu 88, the VIP
// row's allowances, the trial's resets, the schedule, the scenario player, the game
// start's refresh and the race's stored flag once the account has arrived. The other
// features the board shows plug their counts in their own wiring.

namespace Vek::Core {
class ModuleContext;
}
namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::App {

// The configuration tables and the window classes; before the context is made.
void RegisterDailyParts();

void PlugDaily(Core::ModuleContext& context, Module::UI::UiWiring& ui);

} // namespace Vek::App
