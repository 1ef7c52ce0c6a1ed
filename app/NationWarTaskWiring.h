#pragma once
// Plugs the nation-war tasks into the client: the task model as a start-up service, its
// view of the running map, the map's request for the tasks when its main screen shows, and
// the task window with its reward hand-off, the decree scroll, and the union-war entry.

namespace Vek::Core {
class ConfigManager;
class ModuleContext;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::App {

void RegisterNationWarTaskInjectables(Engine::TypeRegistry& registry);
// The window classes; before the context is made.
void RegisterNationWarTaskParts();
void PlugNationWarTasks(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::ConfigManager* config);

} // namespace Vek::App
