#pragma once
// Makes the task window's components known to the window templates.

namespace Vek::Module::NationWar {

void RegisterTaskViewTemplateComponents();

} // namespace Vek::Module::NationWar
