#pragma once
// What the HUD reads from the rest of the client: the server list's review mode, the
// currency model's time until a currency is full, and the stamina purchases the VIP
// level allows a day.

namespace Vek::Engine {
class InjectionBinder;
}
namespace Vek::Core {
class PlatformManager;
}
namespace Vek::Module::MainUI {
class HudWiring;
}

namespace Vek::App {

void PlugHudPorts(Engine::InjectionBinder& binder, Core::PlatformManager* platform,
                  Module::MainUI::HudWiring& hud);

} // namespace Vek::App
