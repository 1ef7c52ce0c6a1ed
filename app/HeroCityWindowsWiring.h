#pragma once
// Plugs the home city's hero screens into the client: the lord-skill, barracks, tavern
// and hero-directory windows, their template components and what they ask of the client.

namespace Vek::Core {
class AudioClipManager;
class ModuleContext;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}

namespace Vek::App {

// Before the window templates are read.
void RegisterHeroCityWindowParts();
void PlugHeroCityWindows(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                         Module::ImperialCity::ImperialCityService* city, Core::AudioClipManager* sound);

} // namespace Vek::App
