/*
 * Binds component classes to the full names given as strings, so that template components can be
 * made by name. One call registers the boss windows, the equipment panels and their cells, then
 * the head list pieces through the shared variant. The strings are written out by hand and don't
 * follow a renamed class or namespace.
 */
#include "items/legendeqview/LegendEqViews.h"

#include "engine/scene/GameObject.h"
#include "items/legendeqview/BossWipeView.h"
#include "items/legendeqview/LeBossInfoView.h"
#include "items/legendeqview/LeBossView.h"
#include "items/legendeqview/LegendEqBossPanelView.h"
#include "items/legendeqview/LegendEqCenterView.h"
#include "items/legendeqview/LegendEqElementCell.h"
#include "items/legendeqview/LegendEqLeftView.h"
#include "items/legendeqview/LegendEqMoldPanelView.h"
#include "items/legendeqview/LegendEqQuenchView.h"
#include "items/legendeqview/LegendEqRefineView.h"
#include "items/legendeqview/LegendEqRightView.h"
#include "items/legendeqview/LegendEqSkillCell.h"
#include "items/legendeqview/LegendEqSkillInfoView.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeadList.h"

namespace Vek::Module::LegendEquip {

// A new component needs its line here and an include that gives its full type, since the class is
// a template argument. The name must be spelled exactly as its users spell it; the compiler checks
// the class but not the string.
void RegisterLegendEqTemplateComponents() {
    UI::RegisterTemplateComponent<LegendEqBossPanelView>("Vek.Module.LegendEquip.LegendEqBossPanelView");
    UI::RegisterTemplateComponent<LeBossButtonCell>("Vek.Module.LegendEquip.LeBossButtonCell");
    UI::RegisterTemplateComponent<LeBossView>("Vek.Module.LegendEquip.LeBossView");
    // Some cells, such as this one, have no include under their own name and come in through the
    // header of a window that uses them. Removing a window's include can therefore break more than
    // that window's own line.
    UI::RegisterTemplateComponent<LeBossCell>("Vek.Module.LegendEquip.LeBossCell");
    UI::RegisterTemplateComponent<LeBossNewView>("Vek.Module.LegendEquip.LeBossNewView");
    UI::RegisterTemplateComponent<LeBossInfoView>("Vek.Module.LegendEquip.LeBossInfoView");
    UI::RegisterTemplateComponent<BossWipeView>("Vek.Module.LegendEquip.BossWipeView");
    UI::RegisterTemplateComponent<BossWipeResultCell>("Vek.Module.LegendEquip.BossWipeResultCell");
    UI::RegisterTemplateComponent<LegendEqLeftView>("Vek.Module.LegendEquip.LegendEqLeftView");
    UI::RegisterTemplateComponent<LegendEqSkillCell>("Vek.Module.LegendEquip.LegendEqSkillCell");
    UI::RegisterTemplateComponent<LegendEqSkillInfoView>("Vek.Module.LegendEquip.LegendEqSkillInfoView");
    UI::RegisterTemplateComponent<LegendEqMoldPanelView>("Vek.Module.LegendEquip.LegendEqMoldPanelView");
    UI::RegisterTemplateComponent<LegendEqCenterView>("Vek.Module.LegendEquip.LegendEqCenterView");
    UI::RegisterTemplateComponent<LegendEqRightView>("Vek.Module.LegendEquip.LegendEqRightView");
    UI::RegisterTemplateComponent<LegendEqQuenchView>("Vek.Module.LegendEquip.LegendEqQuenchView");
    UI::RegisterTemplateComponent<LegendEqElementCell>("Vek.Module.LegendEquip.LegendEqElementCell");
    UI::RegisterTemplateComponent<LegendEqRefineView>("Vek.Module.LegendEquip.LegendEqRefineView");
    // The mould window's head row; other windows may have named these first.
    UI::RegisterSharedTemplateComponent<CommonUI::HeadList>("Vek.Module.CommonUI.HeadList");
    // The three head classes belong to CommonUI, so they go through the shared call, which allows
    // for a name that another window has already registered. A component used by this module alone
    // belongs with the plain calls above.
    UI::RegisterSharedTemplateComponent<CommonUI::HeadListItemProxy>("Vek.Module.CommonUI.HeadListItemProxy");
    UI::RegisterSharedTemplateComponent<CommonUI::HeadIcon>("Vek.Module.CommonUI.HeadIcon");
}

} // namespace Vek::Module::LegendEquip
