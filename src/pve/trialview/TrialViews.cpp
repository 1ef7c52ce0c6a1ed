/*
 * Makes the trial's windows, rows and buttons known to the engine under fixed names. One function
 * registers the component classes for the UI templates; the other registers the trial's commands
 * first and then ties two windows, the map and the ranking, to the mediators that connect them to
 * signals. The names are plain strings, so renaming a class in C++ does not change them, and
 * nothing here checks that they still match.
 */
#include "pve/trialview/TrialViews.h"

#include "engine/scene/GameObject.h"
#include "pve/campaignview/PairedMediator.h"
#include "pve/trialview/TrialAwardView.h"
#include "pve/trialview/TrialCommands.h"
#include "pve/trialview/TrialEliteBtn.h"
#include "pve/trialview/TrialRankView.h"
#include "pve/trialview/TrialRewardList.h"
#include "pve/trialview/TrialView.h"
#include "pve/trialview/TrialWipeScrollItem.h"
#include "pve/trialview/TrialWipeView.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Trial {

void RegisterTrialTemplateComponents() {
    UI::RegisterTemplateComponent<TrialView>("Vek.Module.Trial.TrialView");
    UI::RegisterTemplateComponent<TrialRewardList>("Vek.Module.Trial.TrialRewardList");
    UI::RegisterTemplateComponent<TrialEliteBtn>("Vek.Module.Trial.TrialEliteBtn");
    UI::RegisterTemplateComponent<TrialWipeView>("Vek.Module.Trial.TrialWipeView");
    UI::RegisterTemplateComponent<TrialWipeScrollItem>("Vek.Module.Trial.TrialWipeScrollItem");
    UI::RegisterTemplateComponent<TrialRankView>("Vek.Module.Trial.TrialRankView");
    UI::RegisterTemplateComponent<TrialRankList>("Vek.Module.Trial.TrialRankList");
    UI::RegisterTemplateComponent<TrialRankItemProxy>("Vek.Module.Trial.TrialRankItemProxy");
    UI::RegisterTemplateComponent<TrialRankItem>("Vek.Module.Trial.TrialRankItem");
    UI::RegisterTemplateComponent<TrialAwardView>("Vek.Module.Trial.TrialAwardView");
    UI::RegisterTemplateComponent<TrialAwardItem>("Vek.Module.Trial.TrialAwardItem");
}

void RegisterTrialMediation(Engine::TypeRegistry& registry) {
    RegisterTrialCommands(registry);
    // The first name belongs to the window and the second to its mediator, in the order of the
    // template arguments; the sweep, award and reward list windows get no mediator here.
    Dungeon::RegisterPair<TrialView, TrialMediator>(registry, "Vek.Module.Trial.TrialView",
                                                    "Vek.Module.Trial.TrialMediator");
    Dungeon::RegisterPair<TrialRankView, TrialRankMediator>(registry, "Vek.Module.Trial.TrialRankView",
                                                            "Vek.Module.Trial.TrialRankMediator");
}

} // namespace Vek::Module::Trial
