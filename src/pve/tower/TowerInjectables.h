#pragma once
// The tower's entry in the type registry and the data initialisation's catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module {

void RegisterTowerInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module
