#pragma once
// The gem boss's and the equipment boss's entries in the type registry and the data
// initialisation's catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module {

void RegisterBossInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module
