#pragma once
// The horse racing's service in the type registry and start-up catalog, and the
// components its window templates name.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::HorseRacing {

void RegisterRaceInjectables(Engine::TypeRegistry& registry);
void RegisterRaceTemplateComponents();

} // namespace Vek::Module::HorseRacing
