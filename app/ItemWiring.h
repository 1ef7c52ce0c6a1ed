#pragma once
// Plugs the inventory into the client once the application context exists: the item
// model's ports (item-get window, system messages, delayed calls), the reconnect
// resynchronisation, the per-frame expiry check, the stamina rules of the HUD, the
// game start's steps (currency growth, the assembly count) and the currency store the
// account mirrors its currencies from; then, once the home city exists, the disruption
// menu the item model hides in it below the menu's open level.

namespace Vek::Core {
class ModuleContext;
class TimeManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::MainUI {
class MainUIService;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}

namespace Vek::App {

// The configuration tables and the window classes; before the context is made.
void RegisterItemParts();

void PlugItems(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
               Module::MainUI::MainUIService* hud);
void PlugItemsIntoCity(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                       Module::ImperialCity::ImperialCityService& city);

} // namespace Vek::App
