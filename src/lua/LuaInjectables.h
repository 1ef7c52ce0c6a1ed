#pragma once
// The Lua bridge's entries in the type registry (and in the catalog of services that
// the data initialisation starts by name), and the sources of the signals it forwards
// that lower layers declare. The program calls it once at start.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module {

void RegisterLuaInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module
