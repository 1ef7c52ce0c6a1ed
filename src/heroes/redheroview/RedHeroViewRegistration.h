#pragma once
// Names the red-hero windows' components for the window templates.

namespace Vek::Module::Hero {

void RegisterRedHeroTemplateComponents();

} // namespace Vek::Module::Hero
