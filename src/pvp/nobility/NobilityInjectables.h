#pragma once
// The nobility model's entry in the type registry and the data initialisation's catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::NationWar {

void RegisterNobilityInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::NationWar
