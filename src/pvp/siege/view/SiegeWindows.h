#pragma once
// The siege windows' classes in the template component registry.

namespace Vek::Module::NationWar {

void RegisterSiegeTemplateComponents();

} // namespace Vek::Module::NationWar
