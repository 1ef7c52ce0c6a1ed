/*
 * Ties the class names used in window templates to functions that add the matching component to a
 * node. The five lord-skill components need only the node. The avatar also reads a text from the
 * template, from which it resolves its weapon nodes.
 */
#include "heroes/lordskillview/LordSkillViewRegistration.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "heroes/lordskillview/MasterSkillCells.h"
#include "heroes/lordskillview/MasterSkillInfoPanelView.h"
#include "heroes/lordskillview/MasterSkillPanelView.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/PlayerWidgets.h"

#include <sstream>
#include <string>

namespace Vek::Module::MasterSkill {

namespace {
// Builds the full template name from a fixed prefix, so name must match the class name as the
// templates spell it.
template <class T>
void Register(const std::string& name) {
    UI::RegisterTemplateComponent("Vek.Module.MasterSkill." + name,
                                  [](Engine::GameObject& node) { return node.AddComponent<T>(); });
}
} // namespace

// Run this before a template using these names is built. The avatar is shared with other windows,
// so it is registered only if neither kind of registration already holds its name.
void RegisterLordSkillViewTemplateComponents() {
    Register<MasterSkillPanelView>("MasterSkillPanelView");
    Register<MasterSkillInfoPanelView>("MasterSkillInfoPanelView");
    Register<MasterSkillCell>("MasterSkillCell");
    Register<MasterSkillGridCell>("MasterSkillGridCell");
    Register<MasterSkillTips>("MasterSkillTips");
    // The lord figure's weapons: child paths of its node, separated by commas, the plain
    // weapon first and the highest rank's second.
    if (UI::FindTemplateComponent("Vek.Module.CommonUI.Player3DAvatar") == nullptr &&
        UI::FindTemplateTextComponent("Vek.Module.CommonUI.Player3DAvatar") == nullptr)
        UI::RegisterTemplateComponentWithTexts(
            "Vek.Module.CommonUI.Player3DAvatar",
            [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
                auto* avatar = node.AddComponent<CommonUI::Player3DAvatar>();
                const auto weapons = texts.find("weapons");
                // Without a weapons text the avatar is still created, with nothing added to its
                // weapon list.
                if (weapons == texts.end()) return avatar;
                std::stringstream paths(weapons->second);
                for (std::string path; std::getline(paths, path, ',');) {
                    Engine::GameObject* weapon = node.FindChild(path);
                    if (!weapon)
                        Engine::EngineLog::Write(
                            Engine::LogType::Warning,
                            "window template: " + node.Path() + ": no weapon \"" + path + "\"");
                    // A weapon that was not found is added as null after the warning. Skipping it
                    // would shift the later ones, and position tells the plain weapon from the
                    // highest rank's. Users of the list must expect null entries.
                    avatar->weapons.push_back(weapon);
                }
                return avatar;
            });
}

} // namespace Vek::Module::MasterSkill
