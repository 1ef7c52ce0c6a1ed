/*
 * Ties the class names used in the window templates to factories that add the matching component
 * to a scene node. `RegisterTavernViewTemplateComponents` has to run before a template naming one
 * of these classes is built.
 */
#include "heroes/tavernview/TavernViewRegistration.h"

#include "engine/scene/GameObject.h"
#include "heroes/tavernview/HeroGrogshopView.h"
#include "heroes/tavernview/HeroShopSetRenderQueue.h"
#include "heroes/tavernview/TavernCards.h"
#include "heroes/tavernview/TavernNotices.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/ItemCost.h"

#include <string>

namespace Vek::Module::Hero {

namespace {
// The short name gets the namespace prefix, so "BlackScreen" is registered as
// "Vek.Module.Hero.BlackScreen". The name must match the template's text exactly, as the type `T`
// is not used to derive it.
template <class T>
void Register(const std::string& name) {
    UI::RegisterTemplateComponent("Vek.Module.Hero." + name,
                                  [](Engine::GameObject& node) { return node.AddComponent<T>(); });
}
} // namespace

void RegisterTavernViewTemplateComponents() {
    Register<HeroGrogshopView>("HeroGrogshopView");
    Register<HeroGrogshopGetReward>("HeroGrogshopGetReward");
    Register<HeroGrogTipView>("HeroGrogTipView");
    Register<HeroGrogTipCell>("HeroGrogTipCell");
    Register<HeroGroshopEffect>("HeroGroshopEffect");
    Register<HeroGroshopCardTen>("HeroGroshopCardTen");
    Register<HeroGroshopCardTurn>("HeroGroshopCardTurn");
    Register<BlackScreen>("BlackScreen");
    Register<HeroShopSetRenderQueue>("HeroShopSetRenderQueue");
    // The shared cost cell; another window's registration may have come first.
    UI::RegisterSharedTemplateComponent<CommonUI::ItemCostCell>("Vek.Module.CommonUI.ItemCostCell");
}

} // namespace Vek::Module::Hero
