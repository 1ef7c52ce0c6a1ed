#include "items/legendeqview/LegendEqViews.h"

#include "engine/scene/GameObject.h"
#include "items/legendeqview/BossWipeView.h"
#include "items/legendeqview/LeBossInfoView.h"
#include "items/legendeqview/LeBossView.h"
#include "items/legendeqview/LegendEqBossPanelView.h"
#include "items/legendeqview/LegendEqLeftView.h"
#include "items/legendeqview/LegendEqSkillCell.h"
#include "items/legendeqview/LegendEqSkillInfoView.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::LegendEquip {

void RegisterLegendEqTemplateComponents() {
    UI::RegisterTemplateComponent<LegendEqBossPanelView>("Vek.Module.LegendEquip.LegendEqBossPanelView");
    UI::RegisterTemplateComponent<LeBossButtonCell>("Vek.Module.LegendEquip.LeBossButtonCell");
    UI::RegisterTemplateComponent<LeBossView>("Vek.Module.LegendEquip.LeBossView");
    UI::RegisterTemplateComponent<LeBossCell>("Vek.Module.LegendEquip.LeBossCell");
    UI::RegisterTemplateComponent<LeBossNewView>("Vek.Module.LegendEquip.LeBossNewView");
    UI::RegisterTemplateComponent<LeBossInfoView>("Vek.Module.LegendEquip.LeBossInfoView");
    UI::RegisterTemplateComponent<BossWipeView>("Vek.Module.LegendEquip.BossWipeView");
    UI::RegisterTemplateComponent<BossWipeResultCell>("Vek.Module.LegendEquip.BossWipeResultCell");
    UI::RegisterTemplateComponent<LegendEqLeftView>("Vek.Module.LegendEquip.LegendEqLeftView");
    UI::RegisterTemplateComponent<LegendEqSkillCell>("Vek.Module.LegendEquip.LegendEqSkillCell");
    UI::RegisterTemplateComponent<LegendEqSkillInfoView>("Vek.Module.LegendEquip.LegendEqSkillInfoView");
}

} // namespace Vek::Module::LegendEquip
