/*
 * Fills the hero bag's grid and the tips card that a tap on one of its icons opens. A tab choice
 * runs restTab, which filters and sorts the roster, hands the result to SetHeroList for the grid
 * and writes the title and the count. A tap goes from the icon's item back to the roster by uid,
 * and the hero found there fills the card. The card's buttons open the hero window with a callback
 * that selects page and hero, then close card and bag. Roster and services are fetched anew for
 * each action and may be null.
 */
#include "heroes/window/HeroPackPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "heroes/bonds/HeroYokeModel.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/service/HeroService.h"
#include "heroes/window/HeroView.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "items/core/HeroRoster.h"
#include "items/core/ItemGrid.h"
#include "items/core/ItemKinds.h"
#include "ui/framework/MenuManager.h"
#include "ui/util/ColorUtil.h"
#include "widgets/controls/TabButton.h"
#include "widgets/controls/TabButtonList.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Hero {

namespace {
HeroWindowServices* PackServices() { return HeroWindowServices::current; }
// A roster supplied by the services takes precedence over the shared instance. The result can
// still be null, so callers test it.
UserHeroData* Roster() {
    HeroWindowServices* services = PackServices();
    return services && services->roster ? services->roster : UserHeroData::instance;
}
// Puts `label` 10 units after the right end of `anchor`, keeping its height.
void PlaceAfter(Engine::GameObject* root, const char* label, const char* anchor) {
    auto* after = root->GetComponentAt<Engine::UILabel>(label);
    auto* before = root->GetComponentAt<Engine::UILabel>(anchor);
    if (!after || !before) return;
    const Engine::Vector3 at = after->GetGameObject()->LocalPosition();
    // Position plus width is the right end only for a label whose position is its left edge. An
    // anchor at x 100 with width 80 puts the label at 190. The anchor's text must be set before
    // this, since its width is read here.
    const float x = before->GetGameObject()->LocalPosition().x + static_cast<float>(before->width()) + 10.f;
    after->GetGameObject()->SetLocalPosition({x, at.y, at.z});
}
} // namespace

// ---- tips card ----

void HeroPackTips::Awake() {
    Engine::GameObject* root = GetGameObject();
    OnClick(
        this, root, "closeButton", [this] { Close(); }, "Close");
    OnClick(
        this, root, "button1", [this] { ToHeroInfo(); }, "ToHeroInfo");
    OnClick(
        this, root, "button2", [this] { ToHeroUpstep(); }, "ToHeroUpstep");
    OnClick(
        this, root, "button3", [this] { RemoveHeroFromYoke(); }, "RemoveHeroFromYoke");
}

// A null hero is stored but leaves the card's texts unchanged. A hero without attributes shows 0
// for battle points, attack and health.
void HeroPackTips::SetHero(std::shared_ptr<HeroInfo> h) {
    hero_ = std::move(h);
    if (!hero_) return;
    Engine::GameObject* root = GetGameObject();
    SetLabel(root, "nameLabel", hero_->htmlName());
    HeroProperty* props = hero_->heroProp.get();
    SetLabel(root, "battlePowerLabel", std::to_string(props ? props->BattlePoints() : 0));
    PlaceAfter(root, "battleLabel", "battlePowerLabel");
    SetLabel(root, "heroTypeLabel", hero_->config.typeName());
    SetLabel(root, "heroPotential", std::to_string(hero_->potential()));
    SetLabel(root, "heroAttack", std::to_string(props ? props->HeroAttack() : 0));
    SetLabel(root, "heroHP", std::to_string(props ? props->HeroHP() : 0));
    // The level shown is the account's, not one read from the hero, and is 0 when the hook is
    // unset.
    HeroWindowServices* services = PackServices();
    SetLabel(root, "levelLabel",
             "Lv" + std::to_string(services && services->accountLevel ? services->accountLevel() : 0));
    if (auto* level = root->GetComponentAt<Engine::UILabel>("levelLabel"))
        level->color = Utils::ColorUtil::GetColorByHeroQuality(hero_->color());
    PlaceAfter(root, "levelLabel", "nameLabel");
    if (auto* head = root->GetComponentAt<CommonUI::HeadIcon>("headIcon")) head->source(hero_);
    // A hero out of the team gets only button3, which leads to the bonds page; any other hero gets
    // button1 and button2.
    const bool out = hero_->state() == HeroState::Exit_Team;
    ShowChild(root, "button1", !out);
    ShowChild(root, "button2", !out);
    ShowChild(root, "button3", out);
}

// Only hides the card. The hero stays stored until the next SetHero.
void HeroPackTips::Close() { GetGameObject()->SetActive(false); }

namespace {
// Opens the hero window and runs `then` on it once shown; the card and the bag close.
void ToHeroWindow(HeroPackTips& tips, std::function<void(HeroView&)> then) {
    HeroWindowServices* services = PackServices();
    // Without a way to open the window nothing happens at all, so the card and the bag stay open.
    if (!services || !services->openWindow) return;
    // The callback owns its action, and the actions capture their hero by value, so they do not
    // depend on what the card holds when they run.
    services->openWindow(HeroView::kMenuId, [run = std::move(then)](UI::Window& window) {
        if (auto* view = dynamic_cast<HeroView*>(&window)) run(*view);
    });
    tips.Close();
    if (services->menuManager) services->menuManager->CloseMenu(HeroPackPanel::kMenuId, true);
}
} // namespace

void HeroPackTips::ToHeroInfo() {
    const auto shown = hero_;
    ToHeroWindow(*this, [shown](HeroView& view) { view.ToPageAndSelectHero(1, shown); });
}

void HeroPackTips::ToHeroUpstep() {
    const auto shown = hero_;
    ToHeroWindow(*this, [shown](HeroView& view) { view.ToPageAndSelectHero(0, shown); });
}

// Changes no bond itself; it only leads to the bonds page, with this hero's uid and the hero to
// select there.
void HeroPackTips::RemoveHeroFromYoke() {
    const auto shown = hero_;
    HeroYokeModel* bonds = shown && shown->heroVO ? HeroYokeModel::Of(*shown->heroVO) : nullptr;
    UserHeroData* roster = Roster();
    // The sign is tested before the cast, because -1 would become 4294967295 as an unsigned uid.
    // With no master, or one the roster does not find, the page selects the shown hero itself.
    const auto master = bonds && roster && bonds->yokeMaster >= 0
                            ? roster->Find(static_cast<std::uint32_t>(bonds->yokeMaster))
                            : nullptr;
    ToHeroWindow(*this, [shown, master](HeroView& view) {
        view.ToYokePage(2, static_cast<int>(shown->uid()), master ? master : shown);
    });
}

// ---- bag ----

int HeroPackPanel::battlePointSort(const HeroInfo& a, const HeroInfo& b,
                                   const std::vector<std::uint32_t>& newHeroes) {
    auto isNew = [&newHeroes](const HeroInfo& h) {
        return std::find(newHeroes.begin(), newHeroes.end(), h.uid()) != newHeroes.end();
    };
    // Two new heroes keep the order below: "a new one first" alone would order each before the other.
    if (isNew(a) != isNew(b)) return isNew(a) ? -1 : 1;
    // Equal states are settled here, so below this at most one of the two heroes is fighting.
    if (a.state() == b.state()) return HeroManager::defaultSort(a, b);
    if (a.state() == HeroState::Fight) return -1;
    if (b.state() == HeroState::Fight) return 1;
    // The higher state value goes first: 3 for a against 1 for b gives 1 - 3 = -2, which puts a
    // before b.
    return static_cast<int>(b.state()) - static_cast<int>(a.state());
}

void HeroPackPanel::Awake() {
    Engine::GameObject* root = GetGameObject();
    OnClick(
        this, root, "closeButton", [this] { Hide(); }, "TOClose");
    if (Engine::GameObject* tabs = root->FindChild(kTabsPath)) {
        tabList = tabs->GetComponent<Widgets::TabButtonList>();
        if (!tabList) tabList = tabs->AddComponent<Widgets::TabButtonList>();
        // Emptied first, so a list component that already held buttons does not end up with them
        // twice.
        tabList->buttonList.clear();
        for (int id = 0; id < kTabs; ++id) {
            Engine::GameObject* object = tabs->FindChild("tab" + std::to_string(id));
            if (!object) continue;
            auto* tab = object->GetComponent<Widgets::TabButton>();
            if (!tab) tab = object->AddComponent<Widgets::TabButton>();
            // The id comes from the object's name, not from its place in the list. If "tab1" is
            // missing, the remaining tabs keep the ids 0, 2 and 3, which restTab needs for its
            // filter.
            tab->id = id;
            tab->label = object->GetComponentAt<Engine::UILabel>("Label");
            tabList->buttonList.push_back(tab);
        }
    }
    itemGrid = Inventory::ItemGrid::Build(root->FindChild(kGridPath),
                                          root->GetComponentAt<CommonUI::ItemIcon>(kIconPath));
    // The grid's own tooltips are off; a tap opens the heroTips card instead. The grid may be
    // null, which each later use checks.
    if (itemGrid) itemGrid->TooltipsEnable(false);
    Window::Awake();
}

void HeroPackPanel::Start() {
    Window::Start();
    ShowChild(GetGameObject(), "heroTips", false);
    if (tabList) {
        tabList->InitTabButtonList();
        tabList->OnSelectHandler = [this](int id) { restTab(id); };
        tabList->SetSelect(0);
    }
    if (itemGrid) itemGrid->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnHeadIconSelect(icon); };
    // Called directly as well, so the first list is filled even when there is no tab bar to report
    // a selection.
    restTab(0);
}

void HeroPackPanel::restTab(int id) {
    curtab_ = id;
    UserHeroData* roster = Roster();
    HeroWindowServices* services = PackServices();
    // Stands in when there is no hero service. It must live as long as fresh, which may refer to
    // it, and fresh as long as order, which captures it by reference.
    const std::vector<std::uint32_t> none;
    const std::vector<std::uint32_t>& fresh =
        services && services->heroService ? services->heroService->newHeroList() : none;
    const UserHeroData::Comparison order = [&fresh](const HeroInfo& a, const HeroInfo& b) {
        return battlePointSort(a, b, fresh);
    };
    // The all-heroes tab sorts the roster's own list, which keeps the bag's order for the
    // lists that read it afterwards; a range tab sorts a list of its own.
    UserHeroData::Predicate ofRange;
    // Tab 0 leaves the predicate empty and so filters nothing. Tab 2 keeps the heroes whose range
    // type has the value 2.
    if (id != 0) ofRange = [id](const HeroInfo& h) { return static_cast<int>(h.config.rangeType()) == id; };
    const std::vector<HeroPtr> heroes =
        roster ? roster->GetAll(ofRange, true, order) : std::vector<HeroPtr>{};
    SetHeroList(heroes);
    // Only the title index is clamped: an id of 7 would read the last text, 234, while the filter
    // above uses the id as given.
    const int text = kTabTexts[static_cast<std::size_t>(std::clamp(id, 0, kTabs - 1))];
    SetLabel(GetGameObject(), "textLable", Text(text));
    // Counts the heroes of the list, not the icons, which can be fewer when a hero yields no item.
    SetLabel(GetGameObject(), "numLable",
             Text(kCountBefore) + std::to_string(heroes.size()) + Text(kCountAfter));
}

// The list is kept even without a grid, so listed() still answers.
void HeroPackPanel::SetHeroList(const std::vector<HeroPtr>& heroes) {
    listed_ = heroes;
    if (!itemGrid) return;
    HeroWindowServices* services = PackServices();
    std::vector<Inventory::ItemPtr> items;
    // Heroes without an item are left out, so an icon's position need not match the index in
    // listed_. That is why a tap is resolved by uid.
    if (services && services->heroItem)
        for (const HeroPtr& hero : listed_)
            if (auto item = hero ? services->heroItem(*hero) : nullptr) items.push_back(std::move(item));
    itemGrid->ResetPosition();
    itemGrid->UpdateGrid(items, nullptr);
    itemGrid->NameIcons();
}

void HeroPackPanel::OnHeadIconSelect(CommonUI::ItemIcon* icon) {
    const auto item = icon ? std::dynamic_pointer_cast<Inventory::AdapterHeroItem>(icon->MItem()) : nullptr;
    UserHeroData* roster = Roster();
    // The roster is asked again instead of using the item's own hero data. A hero that is no
    // longer in it opens nothing.
    auto hero = item && item->Hero() && roster ? roster->Find(item->Hero()->uid) : nullptr;
    auto* tips = GetGameObject()->GetComponentAt<HeroPackTips>("heroTips");
    if (!hero || !tips) return;
    tips->GetGameObject()->SetActive(true);
    tips->SetHero(std::move(hero));
}

} // namespace Vek::Module::Hero
