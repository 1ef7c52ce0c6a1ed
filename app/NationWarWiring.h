#pragma once
// Plugs the nation war into the client: the status word's service, the world window's
// components as the start-up lists name them, the collaborators and ports the world's
// parts are injected with, the thousand-people windows and their home-city structure,
// and the logout's way out of a running world.

namespace Vek::Core {
class ConfigManager;
class ModuleContext;
class PacketManager;
class PlatformManager;
} // namespace Vek::Core
namespace Vek::Engine {
class TypeRegistry;
}
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::Chat {
class ChatService;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}

namespace Vek::App {

void RegisterNationWarInjectables(Engine::TypeRegistry& registry);
// The window classes; before the context is made.
void RegisterNationWarParts();

void PlugNationWar(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::ConfigManager* config,
                   Core::PacketManager* packets, Core::PlatformManager* platform,
                   Module::Chat::ChatService* chat, Module::ImperialCity::ImperialCityService* city);

} // namespace Vek::App
