/*
 * Maps component type names to factories, so a window template that names one of these types gets
 * the matching component added to its node. Registration has to run before a template that uses
 * these names is built.
 */
#include "heroes/formationview/FormationViewRegistration.h"

#include "engine/scene/GameObject.h"
#include "heroes/formationview/AdjustFormationView.h"
#include "heroes/formationview/FormationAvatar.h"
#include "heroes/formationview/FormationHeadIcon.h"
#include "heroes/formationview/FormationView.h"
#include "heroes/formationview/HeadIconParts.h"
#include "heroes/formationview/HeroSelectView.h"
#include "ui/template/TemplateComponents.h"

#include <string>

namespace Vek::Module::UIFormation {

namespace {
template <class T>
void Register(const std::string& name) {
    // The prefix completes the name: "HeroSelectView" is registered as
    // "Vek.Module.UIFormation.HeroSelectView". The lambda captures nothing, since T fixes the
    // component to add.
    UI::RegisterTemplateComponent("Vek.Module.UIFormation." + name,
                                  [](Engine::GameObject& node) { return node.AddComponent<T>(); });
}
} // namespace

void RegisterFormationViewTemplateComponents() {
    Register<FormationView>("FormationView");
    Register<AdjustFormationView>("AdjustFormationView");
    Register<HeroSelectView>("HeroSelectView");
    Register<FormationHeadIcon>("FormationHeadIcon");
    Register<HeadIconContent>("HeadIconContent");
    Register<HeadIconSelect>("HeadIconSelect");
    Register<FormationAvatar>("FormationAvatar");
}

} // namespace Vek::Module::UIFormation
