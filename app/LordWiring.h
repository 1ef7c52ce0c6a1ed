#pragma once
// Plugs the lord's own windows into the client once the application context exists:
// the services the windows take, the lock service's window opener and preferences,
// the level-up trigger, the ports that present subsystems answer (stamina cap and fill
// time, the game-variable word, log-out) and the lock request of every game start.

namespace Vek::Core {
class AudioClipManager;
class ModuleContext;
class PlatformManager;
class TimeManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::MainUI {
class MainUIService;
}

namespace Vek::App {

// The decree table and the window classes; before the context is made.
void RegisterLordParts();

void PlugLord(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::PlatformManager* platform,
              Core::TimeManager* time, Module::MainUI::MainUIService* hud, Core::AudioClipManager* sound);

} // namespace Vek::App
