#pragma once

namespace Vek::Module::NationWar {

// The rank and reward windows' components under their full class names. A reward cell
// takes the atlas of its rank sprites from its template's "atlas" text.
void RegisterRankTemplateComponents();

} // namespace Vek::Module::NationWar
