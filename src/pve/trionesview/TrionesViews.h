#pragma once
// The triones windows' classes for the window templates.

namespace Vek::Module::Triones {

void RegisterTrionesTemplateComponents();

} // namespace Vek::Module::Triones
