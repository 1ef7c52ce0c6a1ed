#pragma once
// The start-up library's entries in the type registry (its services, signals and
// commands), and the life-cycle views of the core's own components that the start-up
// list names (the configuration, window and system-message managers). The program calls it
// once at start, next to the other libraries' tables.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Core {

void RegisterStartupInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Core
