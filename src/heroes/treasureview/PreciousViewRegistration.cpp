/*
 * Binds component names to C++ types, so that a window template can ask for a component by its
 * string. The treasure windows' own types are registered outright, while widgets shared with other
 * windows go through a check that leaves an earlier registration in place. The strings are the
 * lookup keys, so one changed here has to change in the templates as well.
 */
#include "heroes/treasureview/PreciousViewRegistration.h"

#include "engine/scene/GameObject.h"
#include "heroes/treasureview/PreciousInfoCell.h"
#include "heroes/treasureview/PreciousListView.h"
#include "heroes/treasureview/PreciousPopups.h"
#include "heroes/treasureview/PreciousView.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeadList.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module {
namespace {
// Shared widgets the treasure windows hold; other windows may have named them first.
template <class T>
void Share(const char* name) {
    // The first registration of a name wins. Just the name is looked up: the type already bound to
    // it is not compared with T.
    if (UI::FindTemplateComponent(name) == nullptr) UI::RegisterTemplateComponent<T>(name);
}
} // namespace

void RegisterPreciousTemplateComponents() {
    UI::RegisterTemplateComponent<PreciousView>("Vek.Module.PreciousView");
    UI::RegisterTemplateComponent<PreciousFloorBtnCell>("Vek.Module.PreciousFloorBtnCell");
    UI::RegisterTemplateComponent<PreciousInfoCell>("Vek.Module.PreciousInfoCell");
    UI::RegisterTemplateComponent<PreciousRuneCell>("Vek.Module.PreciousRuneCell");
    UI::RegisterTemplateComponent<PreciousListView>("Vek.Module.PreciousListView");
    UI::RegisterTemplateComponent<PreciousListCell>("Vek.Module.PreciousListCell");
    UI::RegisterTemplateComponent<PreciousTipsView>("Vek.Module.PreciousTipsView");
    UI::RegisterTemplateComponent<PreciousRuneActivateView>("Vek.Module.PreciousRuneActivateView");
    UI::RegisterTemplateComponent<PreciousEffectView>("Vek.Module.PreciousEffectView");
    Share<CommonUI::UIImage>("Vek.Module.CommonUI.UIImage");
    Share<CommonUI::HeadList>("Vek.Module.CommonUI.HeadList");
    Share<CommonUI::HeadListItemProxy>("Vek.Module.CommonUI.HeadListItemProxy");
    Share<CommonUI::HeadIcon>("Vek.Module.CommonUI.HeadIcon");
    Share<Widgets::ColorEffect>("Vek.Module.Widgets.ColorEffect");
}

} // namespace Vek::Module
