#pragma once
// Registers the red-hero service with the type registry and the service life cycle.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Hero {

void RegisterRedHeroInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Hero
