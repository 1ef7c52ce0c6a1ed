/*
 * Connects the names written in window templates to the component types that are added to a node
 * when the template asks for them. Types of the Hero namespace mostly go through one helper that
 * puts the namespace in front of the name, while types of other modules are registered under their
 * full names. Two kinds of node also carry an index in their own name, which is read right after
 * their component is added. The file also holds the storage of the service set that the hero
 * windows consult.
 */
#include "heroes/window/HeroWindowRegistration.h"

#include "battle/view/UIAvatar.h"
#include "engine/scene/GameObject.h"
#include "heroes/core/LegendAnimation.h"
#include "heroes/window/GrowthIcons.h"
#include "heroes/window/HeroCardFaces.h"
#include "heroes/window/HeroCardPanels.h"
#include "heroes/window/HeroPackPanel.h"
#include "heroes/window/HeroPanelTips.h"
#include "heroes/window/HeroSelectPanel.h"
#include "heroes/window/HeroSkillItem.h"
#include "heroes/window/HeroView.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/LegendPanel.h"
#include "heroes/window/LegendStates.h"
#include "heroes/window/MainStrategyCard.h"
#include "heroes/window/PickHeroPVPAnimation.h"
#include "heroes/window/PropItem.h"
#include "heroes/window/RedHeroEntry.h"
#include "heroes/window/StarAnimation.h"
#include "heroes/window/StarContainer.h"
#include "heroes/window/UIHeroCardFrontCommon.h"
#include "heroes/window/UIHeroItemNeed.h"
#include "heroes/window/UIHeroItemNeedView.h"
#include "heroes/window/UIHeroStarPanel.h"
#include "heroes/window/YokePanel.h"
#include "heroes/window/YokeViews.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/SmallActions.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeadList.h"
#include "widgets/icons/HeadWatchers.h"

#include <charconv>
#include <string>

namespace Vek::Module::Hero {

// This hook is what the panels read, and it can be empty: LegendPanel, for one, tests it for null
// before it asks for a service.
Core::Hook<HeroWindowServices*> HeroWindowServices::current{"HeroWindowServices.current"};

// Builds the one set on the first call and returns that same object on later calls. It does not
// place the set in `current`; that is a separate assignment.
HeroWindowServices& HeroWindowServices::Shared() {
    static HeroWindowServices shared;
    return shared;
}

namespace {
// The type and the name are independent arguments, so the compiler does not notice when they
// differ. Renaming a class leaves its template name as it was, and changing the string breaks the
// templates that use it.
template <class T>
void Register(const std::string& name) {
    // The lambda captures nothing: T is fixed at compile time, so the registered function does not
    // depend on `name` staying alive.
    UI::RegisterTemplateComponent("Vek.Module.Hero." + name,
                                  [](Engine::GameObject& node) { return node.AddComponent<T>(); });
}
// The number after `prefix` in a node's name, when it has one.
void NodeNumber(std::string_view name, std::string_view prefix, int& number) {
    // Without the prefix, or without digits after it, `number` keeps the value it had, so the
    // component's own default stays. "card3" with the prefix "card" gives 3, and "card" alone
    // changes nothing. Characters after the digits are ignored.
    if (name.starts_with(prefix))
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
}
} // namespace

// Templates can resolve these names only after this has run.
void RegisterHeroWindowTemplateComponents() {
    Register<HeroView>("HeroView");
    Register<UIHeroItemNeedView>("UIHeroItemNeedView");
    Register<UIHeroItemNeedList>("UIHeroItemNeedList");
    Register<UIHeroItemNeed>("UIHeroItemNeed");
    Register<UIHeroStarPanel>("UIHeroStarPanel");
    // UIStarContainer and StarContainer, two lines down, are separate types under separate names;
    // a template has to name the one it means.
    Register<UIStarContainer>("UIStarContainer");
    Register<UIHeroStartUpstepIcon>("UIHeroStartUpstepIcon");
    Register<StarContainer>("StarContainer");
    Register<StarAnimation>("StarAnimation");
    Register<UIHeroCard>("UIHeroCard");
    Register<UIHeroCardFront>("UIHeroCardFront");
    Register<UIHeroCardBack>("UIHeroCardBack");
    Register<UIHeroInfoPanel>("UIHeroInfoPanel");
    Register<UIHeroInfoScroll>("UIHeroInfoScroll");
    Register<YokePanel>("YokePanel");
    Register<YokeScrollView>("YokeScrollView");
    Register<YokeItem>("YokeItem");
    Register<YokeTypeContainer>("YokeTypeContainer");
    Register<YokeIconItem>("YokeIconItem");
    Register<LegendPanel>("LegendPanel");
    Register<LegendQuestProgress>("LegendQuestProgress");
    Register<LegendActivated>("LegendActivated");
    Register<RedHeroView>("RedHeroView");
    Register<RedHeroEntryPanel>("RedHeroEntryPanel");
    Register<PropItem>("PropItem");
    Register<HeroSkillItem>("HeroSkillItem");
    Register<HeroSelectPanel>("HeroSelectPanel");
    // Also a type of its own beside UIHeroCardFront, with its own template name.
    Register<UIHeroCardFrontCommon>("UIHeroCardFrontCommon");
    Register<HeroSelectItem>("HeroSelectItem");
    Register<HeroPanelTips>("HeroPanelTips");
    Register<HeroSkillToolTips>("HeroSkillToolTips");
    Register<HeroStarToolTips>("HeroStarToolTips");
    Register<MainStrategyCard>("MainStrategyCard");
    Register<HeroPackPanel>("HeroPackPanel");
    Register<HeroPackTips>("HeroPackTips");
    Register<PickHeroPVPAnimation>("PickHeroPVPAnimation");
    // The ring the red-hero entry window turns its cards on.
    UI::RegisterSharedTemplateComponent<Widgets::UICircleScrollView>("Vek.Module.Widgets.UICircleScrollView");
    // The hero watchers that the own heroes' head templates carry beside the icon.
    UI::RegisterSharedTemplateComponent<CommonUI::HeroRedPointWatcher>(
        "Vek.Module.CommonUI.HeroRedPointWatcher");
    // The watchers live in CommonUI, so their full names are spelled out; the Register helper
    // would put the Hero namespace in front.
    UI::RegisterSharedTemplateComponent<CommonUI::HeroStarWatcher>("Vek.Module.CommonUI.HeroStarWatcher");
    UI::RegisterSharedTemplateComponent<CommonUI::EQArrowWatcher>("Vek.Module.CommonUI.EQArrowWatcher");
    UI::RegisterSharedTemplateComponent<CommonUI::HeadIcon>("Vek.Module.CommonUI.HeadIcon");
    // The head column recycles its heads.
    UI::RegisterSharedTemplateComponent<CommonUI::HeadList>("Vek.Module.CommonUI.HeadList");
    UI::RegisterSharedTemplateComponent<CommonUI::HeadListItemProxy>("Vek.Module.CommonUI.HeadListItemProxy");
    // Belongs to the Hero namespace but goes through the shared registration, which is why it is
    // not in the list of Register calls above.
    UI::RegisterSharedTemplateComponent<LegendAnimation>("Vek.Module.Hero.LegendAnimation");
    // The legend animation's hero figure.
    UI::RegisterSharedTemplateComponent<CommonUI::UIAvatar>("Vek.Module.CommonUI.UIAvatar");
    // The attribute descriptions the hero window opens (menu 126).
    UI::RegisterTemplateComponent<Widgets::PropertyPanel>("Vek.Module.Widgets.PropertyPanel");
    // A ring card's place on the ring is its node's number ("card0" to "card4").
    UI::RegisterTemplateComponent("Vek.Module.Hero.RedHeroAnimationPanel", [](Engine::GameObject& node) {
        // The index can only be written once the component exists, so code that runs inside
        // AddComponent does not see it yet.
        auto* card = node.AddComponent<RedHeroAnimationPanel>();
        NodeNumber(node.Name(), "card", card->dragIndex);
        return card;
    });
    // A growth icon's node index is its node's name ("growup0" to "growup5").
    UI::RegisterTemplateComponent("Vek.Module.Hero.UIHeroStarGrowupIcon", [](Engine::GameObject& node) {
        auto* icon = node.AddComponent<UIHeroStarGrowupIcon>();
        // Node "growup4" gives pos 4. The name in the template is therefore data: renaming such a
        // node changes which growth node the icon stands for.
        NodeNumber(node.Name(), "growup", icon->pos);
        return icon;
    });
}

} // namespace Vek::Module::Hero
