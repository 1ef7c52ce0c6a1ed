#pragma once
// Plugs the hero windows into the client: their template components, and what they
// ask of the client (hero service, roster, window manager, account words, item kinds,
// system messages and constant rows).

namespace Vek::Core {
class AudioClipManager;
class ModuleContext;
class TimeManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::App {

// Before the window templates are read.
void RegisterHeroWindowParts();
void PlugHeroWindows(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
                     Core::AudioClipManager* sound);

} // namespace Vek::App
