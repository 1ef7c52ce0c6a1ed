#pragma once
// The battle core's entries in the type registry (and in the catalog of services the
// data initialisation starts by name), and its tables for the configuration manager.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Battle {

void RegisterBattleInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Battle
