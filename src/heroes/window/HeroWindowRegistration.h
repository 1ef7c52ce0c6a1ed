#pragma once
// The hero windows' template components, by the names the window templates use
// ("Vek.Module.Hero.HeroView", ...).

namespace Vek::Module::Hero {

void RegisterHeroWindowTemplateComponents();

} // namespace Vek::Module::Hero
