#pragma once
// Plugs the trial and the red-hero dungeon into the client once the application
// context exists: the trial model's item, VIP, preference and asset ports and its
// battle's way back to the map; the trial windows' ports and signals; the trial's
// signal-to-command pairs; the red-hero dungeon's window, item and home-city ports and
// the item sources' chapter links.

#include <memory>

namespace Vek::Core {
class AssetManager;
class IPreferences;
class ModuleContext;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}

namespace Vek::App {

// The tables and the window classes; before the context is made.
void RegisterTrialParts();

void PlugTrial(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::AssetManager* assets,
               Module::ImperialCity::ImperialCityService* city, Core::IPreferences* prefs);

} // namespace Vek::App
