#pragma once
// Plugs the nation-war tasks into the client: the task model as a start-up service, its
// view of the running map, and the map's request for the tasks when its main screen shows.

namespace Vek::Core {
class ModuleContext;
}
namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::App {

void RegisterNationWarTaskInjectables(Engine::TypeRegistry& registry);
void PlugNationWarTasks(Core::ModuleContext& context);

} // namespace Vek::App
