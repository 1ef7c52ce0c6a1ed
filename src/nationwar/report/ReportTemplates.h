#pragma once
// Makes the match report window and the treasure-box timer available to templates.

namespace Vek::Module::NationWar {

void RegisterReportTemplateComponents();

} // namespace Vek::Module::NationWar
