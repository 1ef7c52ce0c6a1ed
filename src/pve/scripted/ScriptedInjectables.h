#pragma once
// The hero-fight share of the client: the empty sub-view the initialisation command
// holds, and the carousel that the scripts' window templates carry.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::HeroFight {

void RegisterHeroFightInjectables(Engine::TypeRegistry& registry);
void RegisterHeroFightTemplateComponents();

} // namespace Vek::Module::HeroFight
