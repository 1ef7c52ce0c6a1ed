#include "pvp/arena/ContestViews.h"

#include "engine/scene/GameObject.h"

#include "pvp/arena/ContestHistoryView.h"
#include "pvp/arena/ContestRankView.h"
#include "pvp/arena/ContestReplayView.h"
#include "pvp/arena/ContestView.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::NationWar {

void RegisterContestTemplateComponents() {
    UI::RegisterTemplateComponent<ContestView>("Vek.Module.NationWar.ContestView");
    UI::RegisterTemplateComponent<ContestReplayView>("Vek.Module.NationWar.ContestReplayView");
    UI::RegisterTemplateComponent<ContestRankView>("Vek.Module.NationWar.ContestRankView");
    UI::RegisterTemplateComponent<ContestHistoryView>("Vek.Module.NationWar.ContestHistoryView");
}

} // namespace Vek::Module::NationWar
