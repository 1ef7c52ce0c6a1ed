#pragma once
// The system-message library's entries in the type registry: the classes a binding
// description may name. The program calls it once at start, next to the other
// libraries' tables.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Sysmsg {

void RegisterInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Sysmsg
