#pragma once
// Registers the hero service with the type registry and the service life cycle.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Hero {

void RegisterHeroServiceInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Hero
