#pragma once
// The core's entries in the type registry: every class of this library that a
// binding description may name. The program calls it once at start, next to the
// other libraries' tables.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Core {

void RegisterInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Core
