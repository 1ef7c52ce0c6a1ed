#pragma once
// Plugs the home city's hero screens into the client: the lord-skill, barracks, tavern
// and hero-directory windows, their template components, what they ask of the client, and
// the skill and technology tips of the home city's upgrade panel.

namespace Vek::Core {
class AudioClipManager;
class ModuleContext;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
struct UnlockTipPorts;
} // namespace Vek::Module::ImperialCity

namespace Vek::App {

// Before the window templates are read.
void RegisterHeroCityWindowParts();
void PlugHeroCityWindows(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                         Module::ImperialCity::ImperialCityService* city,
                         Module::ImperialCity::UnlockTipPorts* unlockTips, Core::AudioClipManager* sound);

} // namespace Vek::App
