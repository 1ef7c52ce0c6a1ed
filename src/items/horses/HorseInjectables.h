#pragma once
// The horse module's classes by full name: the services of the data initialisation,
// their signals and the commands the binding description pairs with them.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Horse {

void RegisterHorseInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Horse
