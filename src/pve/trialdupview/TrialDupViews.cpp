/*
 * Registers the dungeon's windows together with the parts that sit inside them, such as the map
 * figure and the reward cell, each under its full dotted type name.
 */
#include "pve/trialdupview/TrialDupViews.h"

#include "engine/scene/GameObject.h"
#include "pve/trialdupview/TrialDupBuyView.h"
#include "pve/trialdupview/TrialDupInfoView.h"
#include "pve/trialdupview/TrialDupSelectView.h"
#include "pve/trialdupview/TrialDupView.h"
#include "pve/trialdupview/TrialDupWipView.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::TrialDup {

void RegisterTrialDupTemplateComponents() {
    // The string is the key a class is registered under, separate from its C++ name, so renaming a
    // class does not change it; the key has to stay equal to the name a template uses.
    UI::RegisterTemplateComponent<TrialDupSelectView>("Vek.Module.TrialDup.TrialDupSelectView");
    UI::RegisterTemplateComponent<TrialBuildingItem>("Vek.Module.TrialDup.TrialBuildingItem");
    UI::RegisterTemplateComponent<TrialDupView>("Vek.Module.TrialDup.TrialDupView");
    UI::RegisterTemplateComponent<TrialDupHero>("Vek.Module.TrialDup.TrialDupHero");
    UI::RegisterTemplateComponent<TrialDupInfoView>("Vek.Module.TrialDup.TrialDupInfoView");
    UI::RegisterTemplateComponent<TrialDupWipView>("Vek.Module.TrialDup.TrialDupWipView");
    UI::RegisterTemplateComponent<TrialDupWipCell>("Vek.Module.TrialDup.TrialDupWipCell");
    UI::RegisterTemplateComponent<TrialDupBuyView>("Vek.Module.TrialDup.TrialDupBuyView");
}

} // namespace Vek::Module::TrialDup
