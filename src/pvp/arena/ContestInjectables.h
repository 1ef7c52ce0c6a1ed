#pragma once
// The ranked arena's entry in the type registry and the data initialisation's catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::NationWar {

void RegisterContestInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::NationWar
