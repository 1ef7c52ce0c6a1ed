#pragma once
// The platform library's entries in the type registry; the program calls it once at
// start, next to the other libraries' tables.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Core {

void RegisterPlatformInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Core
