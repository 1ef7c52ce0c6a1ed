#pragma once
// Makes the city-battle stage, the battlefield pieces and the news ticker available to
// window and scene templates by their full class names.

namespace Vek::Module::NationWar {

void RegisterBfieldTemplateComponents();

} // namespace Vek::Module::NationWar
