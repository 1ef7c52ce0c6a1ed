/*
 * Holds the shared port set of the task window and pairs six component classes with the names that
 * templates use for them.
 */
#include "nationwar/taskview/TaskViewTemplates.h"

#include "engine/scene/GameObject.h"
#include "nationwar/taskview/NWIDCell.h"
#include "nationwar/taskview/NWTabelBtn.h"
#include "nationwar/taskview/NWTabelList.h"
#include "nationwar/taskview/NWTaskCell.h"
#include "nationwar/taskview/NationWarID.h"
#include "nationwar/taskview/NationWarTaskView.h"
#include "nationwar/taskview/TaskViewPorts.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::NationWar {

TaskViewPorts& TaskViewPorts::Current() {
    // Built on the first call; every caller gets the same object, so a port filled through one
    // reference is seen through the others.
    static TaskViewPorts ports;
    return ports;
}

void RegisterTaskViewTemplateComponents() {
    // The name includes the namespace, unlike TypeName(), which returns just "NationWarTaskView".
    UI::RegisterTemplateComponent<NationWarTaskView>("Vek.Module.NationWar.NationWarTaskView");
    UI::RegisterTemplateComponent<NWTaskCell>("Vek.Module.NationWar.NWTaskCell");
    UI::RegisterTemplateComponent<NWTabelBtn>("Vek.Module.NationWar.NWTabelBtn");
    UI::RegisterTemplateComponent<NWTabelList>("Vek.Module.NationWar.NWTabelList");
    UI::RegisterTemplateComponent<NationWarID>("Vek.Module.NationWar.NationWarID");
    UI::RegisterTemplateComponent<NWIDCell>("Vek.Module.NationWar.NWIDCell");
}

} // namespace Vek::Module::NationWar
