#pragma once
// What the shared interface and the HUD take from the rest of the client.

namespace Vek::Engine {
class InjectionBinder;
}
namespace Vek::Core {
class AudioClipManager;
class IPreferences;
class PlatformManager;
} // namespace Vek::Core
namespace Vek::Module::MainUI {
class HudWiring;
}
namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::App {

// As soon as the interface is made: the alerts' and the shared controls' sounds (the
// sound manager; silent without one), the item icons' effect templates (the window
// templates) and the login notice's collaborators. UnplugInterface undoes it, before
// they go.
void PlugInterface(Core::PlatformManager* platform, Core::IPreferences* prefs, Module::UI::UiWiring& ui,
                   Core::AudioClipManager* sound);
void UnplugInterface();

// Once the context has started: the server list's review mode, the currency model's time
// until a currency is full, the stamina purchases the VIP level allows a day, and the
// signed-in account that player widgets compare servers with.
void PlugHudPorts(Engine::InjectionBinder& binder, Core::PlatformManager* platform,
                  Module::MainUI::HudWiring& hud);

// Once the context has started: what the item tips read of the items, the heroes' worn
// sets and signets and the account. UnplugInterface unplugs it.
void PlugItemTips(Engine::InjectionBinder& binder);

} // namespace Vek::App
