#include "heroes/lordskillview/LordSkillViewRegistration.h"

#include "engine/scene/GameObject.h"
#include "heroes/lordskillview/MasterSkillCells.h"
#include "heroes/lordskillview/MasterSkillInfoPanelView.h"
#include "heroes/lordskillview/MasterSkillPanelView.h"
#include "ui/template/TemplateComponents.h"

#include <string>

namespace Vek::Module::MasterSkill {

namespace {
template <class T>
void Register(const std::string& name) {
    UI::RegisterTemplateComponent("Vek.Module.MasterSkill." + name,
                                  [](Engine::GameObject& node) { return node.AddComponent<T>(); });
}
} // namespace

void RegisterLordSkillViewTemplateComponents() {
    Register<MasterSkillPanelView>("MasterSkillPanelView");
    Register<MasterSkillInfoPanelView>("MasterSkillInfoPanelView");
    Register<MasterSkillCell>("MasterSkillCell");
    Register<MasterSkillGridCell>("MasterSkillGridCell");
    Register<MasterSkillTips>("MasterSkillTips");
}

} // namespace Vek::Module::MasterSkill
