#pragma once
// Makes the union-war entry's components known to the window templates.

namespace Vek::Module::NationWar {

void RegisterUnionEntryTemplateComponents();

} // namespace Vek::Module::NationWar
