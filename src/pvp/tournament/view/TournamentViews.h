#pragma once
// The template components of the tournament's windows.

namespace Vek::Module::NationWar {
void RegisterTournamentTemplateComponents();
}
