#include "pve/scripted/ScriptedInjectables.h"

#include "core/InjectItemAttribute.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "pve/scripted/CreateEVEBattle.h"
#include "pve/scripted/HeroFightScroll.h"
#include "pve/scripted/StoryFormatioinView.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::HeroFight {

void RegisterHeroFightInjectables(Engine::TypeRegistry& registry) {
    registry.Add<CreateEVEBattle>("Vek.Module.HeroFight.CreateEVEBattle",
                                  Core::InjectItemAttribute{.single = true, .autogen = true});
}

void RegisterScriptedTemplateComponents() {
    UI::RegisterTemplateComponent<HeroFightScroll>("Vek.Module.HeroFight.HeroFightScroll");
    UI::RegisterTemplateComponent<Story::StoryFormatioinView>("Vek.Module.Story.StoryFormatioinView");
}

} // namespace Vek::Module::HeroFight
