#pragma once
// The network layer's entries in the type registry: its single instances, which
// the application context binds to the existing objects.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Core {

void RegisterNetInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Core
