#pragma once
// The second tournament's window components, by the names its templates give them.

namespace Vek::Module::NationWar {

void RegisterTournamentExTemplateComponents();

} // namespace Vek::Module::NationWar
