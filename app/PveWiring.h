#pragma once
// Plugs the campaign into the client once the application context exists: its
// service's window, system-message, item and delayed-call ports, the module lock that
// holds the level-up window behind a finished chapter, the map layouts read from the
// assets, the VIP allowance of try purchases, and the campaign's answers to the guide,
// the quests and the home city.

namespace Vek::Core {
class AssetManager;
class ModuleContext;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}

namespace Vek::App {

// The configuration tables and the window classes; before the context is made.
void RegisterPveParts();

void PlugPve(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::AssetManager* assets,
             Module::ImperialCity::ImperialCityService* city);

} // namespace Vek::App
