#pragma once
// The hero services and signals as the client registers them.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Hero {

void RegisterHeroInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Hero
