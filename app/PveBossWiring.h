#pragma once
// Plugs the gem boss, the equipment boss, the hero-soul boss and the dragon hunt into the
// client once the application context exists: their item, window, VIP and home-city
// ports, the boss windows' lord level, and the daily board's counts of the three bosses.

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

// The tables and the window classes; before the context is made.
void RegisterPveBossParts();

void PlugPveBosses(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                   Module::ImperialCity::ImperialCityService* city);

} // namespace Vek::App
