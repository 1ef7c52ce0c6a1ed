#pragma once
// The template components of the legend boss and legend equipment windows.

namespace Vek::Module::LegendEquip {

void RegisterLegendEqTemplateComponents();

} // namespace Vek::Module::LegendEquip
