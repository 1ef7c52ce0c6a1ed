#pragma once
// The client's share of the features that run in the scripts: the empty hero-fight
// sub-view the initialisation command holds, and the window classes of the templates
// (the hero-fight carousel, the story formation window).

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::HeroFight {

void RegisterHeroFightInjectables(Engine::TypeRegistry& registry);
void RegisterScriptedTemplateComponents();

} // namespace Vek::Module::HeroFight
