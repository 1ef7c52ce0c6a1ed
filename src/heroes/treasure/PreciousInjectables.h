#pragma once
// Registers the treasure service with the type registry and the service life cycle.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module {

void RegisterPreciousInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module
