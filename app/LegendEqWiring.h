#pragma once
// Plugs the legend equipment and the legend boss into the client: the tables, the
// heroes' equipment models and the window classes, then the service's window, home-city,
// red-hero dungeon, account and formation ports and the windows' ports.

namespace Vek::Core {
class ModuleContext;
}
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}

namespace Vek::App {

// Before the context is made.
void RegisterLegendEqParts();

// After the red-hero dungeon is plugged: its bubble check becomes the service's.
void PlugLegendEq(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                  Module::ImperialCity::ImperialCityService* city);

} // namespace Vek::App
