#pragma once
// The dragon hunt's entry in the type registry and the data initialisation's catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::DragonHunt {

void RegisterDragonHuntInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::DragonHunt
