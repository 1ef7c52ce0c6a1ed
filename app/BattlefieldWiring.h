#pragma once
// Plugs the battlefield's compiled pieces into the client: the news service reads its rows
// through the windows' system messages, and the scripted player drives the city-battle
// stage in-process ("act bfield-siege <attackers> <defenders> <fights>") until the script
// bridge exports it.

namespace Vek::Core {
class ModuleContext;
class PacketManager;
} // namespace Vek::Core
namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::App {

void PlugBattlefield(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::PacketManager* packets,
                     Engine::GameObject* uiRoot);

} // namespace Vek::App
