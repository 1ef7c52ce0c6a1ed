#pragma once
// The horse window's template components, registered once before the templates are built.

namespace Vek::Module::Horse {

void RegisterHorseTemplateComponents();

} // namespace Vek::Module::Horse
