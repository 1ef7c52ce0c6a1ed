#pragma once
// Plugs the tower into the client once the application context exists: the service's
// item, window, reward-popup and home-city ports and its battle's way back to the tower
// window; the windows' asset, menu and rule ports; the home city's tower option.

namespace Vek::Core {
class AssetManager;
class ModuleContext;
class TimeManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
} // namespace Vek::Module::ImperialCity

namespace Vek::App {

// The tables and the window classes; before the context is made.
void RegisterTowerParts();

void PlugTower(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::AssetManager* assets,
               Core::TimeManager* time, Module::ImperialCity::ImperialCityService* city);

} // namespace Vek::App
