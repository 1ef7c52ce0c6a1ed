#pragma once
// The hero-soul boss's entry in the type registry and the data initialisation's catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::HeroSoulDup {

void RegisterHSDupInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::HeroSoulDup
