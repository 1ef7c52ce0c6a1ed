#include "pvp/arena/ContestViews.h"

#include "engine/scene/GameObject.h"

#include "pvp/arena/ContestView.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::NationWar {

void RegisterContestTemplateComponents() {
    UI::RegisterTemplateComponent<ContestView>("Vek.Module.NationWar.ContestView");
}

} // namespace Vek::Module::NationWar
