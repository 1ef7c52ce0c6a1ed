/*
 * Registers five component classes with the UI template system under their full dotted names. The
 * strings are the keys a template uses, so renaming a C++ class must leave its string alone unless
 * the templates change with it.
 */
#include "nationwar/report/ReportTemplates.h"

#include "engine/scene/GameObject.h"

#include "nationwar/map/NWSiegeBox.h"
#include "nationwar/report/NWReportCell.h"
#include "nationwar/report/NWReportList.h"
#include "nationwar/report/NWReportView.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::NationWar {

void RegisterReportTemplateComponents() {
    UI::RegisterTemplateComponent<NWReportView>("Vek.Module.NationWar.NWReportView");
    UI::RegisterTemplateComponent<NWReportList>("Vek.Module.NationWar.NWReportList");
    UI::RegisterTemplateComponent<NWContainerCell>("Vek.Module.NationWar.NWContainerCell");
    UI::RegisterTemplateComponent<NWReportCell>("Vek.Module.NationWar.NWReportCell");
    UI::RegisterTemplateComponent<NWSiegeBox>("Vek.Module.NationWar.NWSiegeBox");
}

} // namespace Vek::Module::NationWar
