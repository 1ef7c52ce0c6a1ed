#pragma once
// The triones mode's entry in the type registry and the data initialisation's catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Triones {

void RegisterTrionesInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Triones
