#pragma once
// The UI framework's entries in the type registry: the window manager and the module
// manager, each bound to its one existing instance. The program calls it once at
// start, next to the other libraries' tables.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::UI {

void RegisterInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::UI
