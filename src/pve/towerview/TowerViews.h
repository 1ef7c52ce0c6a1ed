#pragma once
// The tower windows' classes for the window templates.

namespace Vek::Module {

void RegisterTowerTemplateComponents();

} // namespace Vek::Module
