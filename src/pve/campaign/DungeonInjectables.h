#pragma once
// The campaign's entry in the type registry and the data initialisation's catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Dungeon {

void RegisterDungeonInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Dungeon
