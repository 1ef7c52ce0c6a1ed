/*
 * Ties the arena's window, list, cell and figure classes to the names under which UI templates
 * refer to them. It holds no state of its own: one function makes all the registrations, and the
 * classes themselves live in the included headers. The lord figure's component is left to
 * LadderFigure, which knows its class and name.
 */
#include "pvp/arena/ContestViews.h"

#include "engine/scene/GameObject.h"
#include "pvp/arena/ContestHistoryView.h"
#include "pvp/arena/ContestPlayer.h"
#include "pvp/arena/ContestPlayerContent.h"
#include "pvp/arena/ContestPlayerTip.h"
#include "pvp/arena/ContestRankList.h"
#include "pvp/arena/ContestRankView.h"
#include "pvp/arena/ContestReplayList.h"
#include "pvp/arena/ContestReplayView.h"
#include "pvp/arena/ContestView.h"
#include "pvp/arena/HistoryPlayer.h"
#include "pvp/arena/LadderFigure.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::NationWar {

void RegisterContestTemplateComponents() {
    // Each string is the full dotted name of the class in the template argument. The compiler does
    // not compare the two, so a renamed class still builds with its old string, and the string has
    // to stay as the templates spell it.
    UI::RegisterTemplateComponent<ContestView>("Vek.Module.NationWar.ContestView");
    UI::RegisterTemplateComponent<ContestPlayer>("Vek.Module.NationWar.ContestPlayer");
    UI::RegisterTemplateComponent<ContestPlayerTip>("Vek.Module.NationWar.ContestPlayerTip");
    UI::RegisterTemplateComponent<ContestReplayView>("Vek.Module.NationWar.ContestReplayView");
    UI::RegisterTemplateComponent<ContestReplayList>("Vek.Module.NationWar.ContestReplayList");
    UI::RegisterTemplateComponent<ContestReplayProxyCell>("Vek.Module.NationWar.ContestReplayProxyCell");
    UI::RegisterTemplateComponent<ContestReplayCell>("Vek.Module.NationWar.ContestReplayCell");
    UI::RegisterTemplateComponent<ContestRankView>("Vek.Module.NationWar.ContestRankView");
    UI::RegisterTemplateComponent<ContestPreRankView>("Vek.Module.NationWar.ContestPreRankView");
    UI::RegisterTemplateComponent<ContestRankList>("Vek.Module.NationWar.ContestRankList");
    UI::RegisterTemplateComponent<ContestRankItemProxy>("Vek.Module.NationWar.ContestRankItemProxy");
    UI::RegisterTemplateComponent<ContestRankItem>("Vek.Module.NationWar.ContestRankItem");
    UI::RegisterTemplateComponent<ContestPreRankList>("Vek.Module.NationWar.ContestPreRankList");
    UI::RegisterTemplateComponent<ContestPreRankItemProxy>("Vek.Module.NationWar.ContestPreRankItemProxy");
    UI::RegisterTemplateComponent<ContestPreRankItem>("Vek.Module.NationWar.ContestPreRankItem");
    UI::RegisterTemplateComponent<ContestHistoryView>("Vek.Module.NationWar.ContestHistoryView");
    UI::RegisterTemplateComponent<HistoryPlayer>("Vek.Module.NationWar.HistoryPlayer");
    UI::RegisterTemplateComponent<ContestPlayerContent>("Vek.Module.NationWar.ContestPlayerContent");
    // Goes through the shared registration because this component belongs to CommonUI and other
    // parts of the client may register it too.
    LadderFigure::RegisterTemplateComponent();
}

} // namespace Vek::Module::NationWar
