#include "pve/scripted/ScriptedInjectables.h"

#include "core/InjectItemAttribute.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "pve/scripted/CreateEVEBattle.h"
#include "pve/scripted/HeroFightScroll.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::HeroFight {

void RegisterHeroFightInjectables(Engine::TypeRegistry& registry) {
    registry.Add<CreateEVEBattle>("Vek.Module.HeroFight.CreateEVEBattle",
                                  Core::InjectItemAttribute{.single = true, .autogen = true});
}

void RegisterHeroFightTemplateComponents() {
    UI::RegisterTemplateComponent<HeroFightScroll>("Vek.Module.HeroFight.HeroFightScroll");
}

} // namespace Vek::Module::HeroFight
