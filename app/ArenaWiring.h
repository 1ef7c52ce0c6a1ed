#pragma once
// Plugs the ranked arena and the nobility ladder into the client once the application
// context exists: the arena service's system-message, window, item and silver ports,
// the arena and nobility windows' ports, the home city's arena option, the nobility
// model as the rank table of every player record and of the chat, and the nobility
// manager, which lives as long as what PlugArena returns.

#include <memory>

namespace Vek::Core {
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
namespace Vek::Module::ImperialCity {
struct OptionFeatures;
}
namespace Vek::Module::Chat {
class ChatService;
}

namespace Vek::App {

// The tables and the window classes; before the context is made.
void RegisterArenaParts();
void RegisterArenaInjectables(Engine::TypeRegistry& registry);

std::shared_ptr<void> PlugArena(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                                Core::PacketManager* packets, Core::PlatformManager* platform,
                                Module::ImperialCity::OptionFeatures* cityOptions,
                                Module::Chat::ChatService* chat);

} // namespace Vek::App
