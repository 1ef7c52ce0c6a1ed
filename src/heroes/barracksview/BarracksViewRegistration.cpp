/*
 * Ties the barracks window classes to the names used in window templates, each with a factory that
 * adds the component to the template's node. One call covers the two windows, their parts and the
 * shared row and label components.
 */
#include "heroes/barracksview/BarracksViewRegistration.h"

#include "engine/scene/GameObject.h"
#include "heroes/barracksview/BarrackTechCells.h"
#include "heroes/barracksview/BarrackTechPanelView.h"
#include "heroes/barracksview/BarrackTechUpLevelPanelView.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/StarList.h"
#include "widgets/icons/UIColorLabel.h"

#include <string>

namespace Vek::Module::BarrackTech {

namespace {
// The prefix completes the name: "BarrackTechPage" is registered as
// "Vek.Module.BarrackTech.BarrackTechPage". The name is not derived from T, so a renamed class
// keeps its template name.
template <class T>
void Register(const std::string& name) {
    UI::RegisterTemplateComponent("Vek.Module.BarrackTech." + name,
                                  [](Engine::GameObject& node) { return node.AddComponent<T>(); });
}
} // namespace

void RegisterBarracksViewTemplateComponents() {
    Register<BarrackTechPanelView>("BarrackTechPanelView");
    Register<BarrackTechUpLevelPanelView>("BarrackTechUpLevelPanelView");
    Register<BarrackTechPage>("BarrackTechPage");
    Register<BarrackTechCell>("BarrackTechCell");
    Register<BarrackTechTips>("BarrackTechTips");
    // The up-level window's attribute rows and their table-styled labels.
    UI::RegisterSharedTemplateComponent<CommonUI::PropInfoCell>("Vek.Module.CommonUI.PropInfoCell");
    CommonUI::RegisterColorLabelTemplate();
}

} // namespace Vek::Module::BarrackTech
