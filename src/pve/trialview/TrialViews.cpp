#include "pve/trialview/TrialViews.h"

#include "engine/scene/GameObject.h"
#include "pve/trialview/TrialRewardList.h"
#include "pve/trialview/TrialView.h"
#include "pve/trialview/TrialWipeView.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Trial {

void RegisterTrialTemplateComponents() {
    UI::RegisterTemplateComponent<TrialView>("Vek.Module.Trial.TrialView");
    UI::RegisterTemplateComponent<TrialRewardList>("Vek.Module.Trial.TrialRewardList");
    UI::RegisterTemplateComponent<TrialWipeView>("Vek.Module.Trial.TrialWipeView");
}

} // namespace Vek::Module::Trial
