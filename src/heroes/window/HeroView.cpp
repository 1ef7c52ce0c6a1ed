/*
 * Runs the hero window: it lists either the player's own heroes or another player's, holds the
 * chosen one and hands it to the card and the tab panels. Showing the window rebuilds listed_
 * through SetSource and then chooses a hero; a click on a head, a list change or a jump from
 * outside also ends in SetCurrentHero. Tabs go through SelectTab to restTab, which feeds the panel
 * it opens. otherPlayer_ marks the foreign case and turns off list updates and avatar changes,
 * while _selectPage holds the tab the next show opens.
 */
#include "heroes/window/HeroView.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "heroes/bonds/HeroYokeModel.h"
#include "heroes/bonds/YokeVO.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/service/HeroLineMessages.h"
#include "heroes/service/HeroService.h"
#include "heroes/window/GrowthIcons.h"
#include "heroes/window/HeroCardFaces.h"
#include "heroes/window/HeroCardPanels.h"
#include "heroes/window/HeroPanelTips.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowRules.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/LegendPanel.h"
#include "heroes/window/UIHeroItemNeedView.h"
#include "heroes/window/UIHeroStarPanel.h"
#include "heroes/window/YokePanel.h"
#include "ui/framework/GuideHooks.h"
#include "ui/framework/MenuManager.h"
#include "widgets/controls/CommonUISignal.h"
#include "widgets/icons/HeadList.h"

#include <algorithm>
#include <any>

namespace Vek::Module::Hero {

namespace {
HeroWindowServices* HeroViewServices() { return HeroWindowServices::current; }
// The roster from the services goes before the global instance; the result can still be null.
UserHeroData* HeroViewRoster() {
    HeroWindowServices* services = HeroViewServices();
    return services && services->roster ? services->roster : UserHeroData::instance;
}
std::string HeadName(std::uint32_t uid) { return "Hero" + std::to_string(uid); }
} // namespace

HeroView::~HeroView() = default;

// The panels are looked up by path at each call and not cached, so callers test the result for
// null.
UIHeroStarPanel* HeroView::startPanel() const {
    return GetGameObject()->GetComponentAt<UIHeroStarPanel>("starPanel");
}
UIHeroInfoScroll* HeroView::infoScroll() const {
    return GetGameObject()->GetComponentAt<UIHeroInfoScroll>("heroInfo/skillScroll");
}
YokePanel* HeroView::yokePanel() const {
    return GetGameObject()->GetComponentAt<YokePanel>("heroInfo/yokePanel");
}
LegendPanel* HeroView::legendPanel() const {
    return GetGameObject()->GetComponentAt<LegendPanel>("legendPanel");
}
UIHeroInfoPanel* HeroView::heroInfoPanel() const {
    return GetGameObject()->GetComponentAt<UIHeroInfoPanel>("heroInfo/infoPanel");
}
UIHeroCard* HeroView::card() const { return GetGameObject()->GetComponentAt<UIHeroCard>("card"); }
CommonUI::HeadList* HeroView::headList() const {
    return GetGameObject()->GetComponentAt<CommonUI::HeadList>(kHeadListPath);
}

void HeroView::Awake() {
    heroInfoCommmObject = GetGameObject()->FindChild(kInfoHolderPath);
    if (CommonUI::HeadList* heads = headList()) {
        heads->OnSelectHandler = [this](const CommonUI::HeadList::HeroPtr& hero) {
            // A head that is not a HeroInfo becomes null here, which SetCurrentHero ignores.
            OnHeadIconSelect(std::dynamic_pointer_cast<HeroInfo>(hero));
        };
        heads->CellName = [](const CommonUI::HeadList::HeroPtr& hero) { return HeadName(hero->uid()); };
    }
    OnClick(
        this, GetGameObject(), "closeButton", [this] { Hide(); }, "TOClose");
    OnClick(
        this, GetGameObject(), "heroAvatarObj", [this] { ClickChangeAvatar(); }, "ClickChangeAvatar");
    OnClick(
        this, GetGameObject(), "heroBag",
        [] {
            if (HeroWindowServices* services = HeroViewServices(); services && services->menuManager)
                services->menuManager->OpenMenu(kHeroBagMenu);
        },
        "OpenHeroGrogshops");
    OnClick(
        this, GetGameObject(), "property",
        [] {
            if (HeroWindowServices* services = HeroViewServices(); services && services->menuManager)
                services->menuManager->OpenMenu(kPropertyMenu);
        },
        "OpenPropertyPanel");
    for (int tab = 0; tab < kTabs; ++tab)
        OnClick(
            this, GetGameObject(), "tabs/tab" + std::to_string(tab), [this, tab] { SelectTab(tab); },
            "restTab");
    // The tabs share one pair of tooltips.
    auto* tips = GetGameObject()->GetComponentAt<HeroPanelTips>("tips");
    if (UIHeroStarPanel* stars = startPanel()) stars->tips(tips);
    if (UIHeroInfoScroll* skills = infoScroll()) skills->tootips(tips);
    Window::Awake();
}

void HeroView::Init() {
    Window::Init();
    OnShow.Add([this] { OnEventShow(); });
    // Only a hide that goes through (not one swallowed by the close debounce) resets.
    OnHide.Add([this] { OnEventHide(); });
    // A quest link names the tab and the position of the hero in the head list.
    RegisterOperation(kSelectPageAndHero, [this](const UI::Parameters& args) {
        // Fewer than two arguments, or arguments that are not plain ints, make the link do
        // nothing.
        if (!args || args->size() < 2) return;
        const int* page = std::any_cast<int>(&(*args)[0]);
        const int* position = std::any_cast<int>(&(*args)[1]);
        if (page && position) ToPageAndSelectHero(*page, *position);
    });
}

void HeroView::Start() {
    Window::Start();
    ShowChild(GetGameObject(), "starPanel", false);
    HeroWindowServices* services = HeroViewServices();
    if (HeroService* service = services ? services->heroService.get() : nullptr) {
        // The handles are kept because OnDestroy needs them to remove the listeners, which capture
        // this view.
        newHeroListener_ = service->newHeroListChange.AddListener([this] { refreshNewHero(); });
        avatarListener_ = service->lines().heroAvatarChange.AddListener([this] { refreshHeroAvatar(); });
    }
    if (UserHeroData* roster = HeroViewRoster(); roster && roster->mHeroListSignal)
        listListener_ = roster->mHeroListSignal->AddListener([this] { onHeroListChange(); });
    // The listeners report later changes only, so the present state is drawn once by hand.
    refreshNewHero();
    if (!currentHero_ && !listed_.empty()) SetCurrentHero(listed_.front());
    // restTab and not SelectTab, which would skip the drawing when curtab_ already equals
    // _selectPage.
    restTab(_selectPage);
}

void HeroView::OnDestroy() {
    HeroWindowServices* services = HeroViewServices();
    if (HeroService* service = services ? services->heroService.get() : nullptr) {
        service->newHeroListChange.RemoveListener(newHeroListener_);
        service->lines().heroAvatarChange.RemoveListener(avatarListener_);
    }
    if (UserHeroData* roster = HeroViewRoster(); roster && roster->mHeroListSignal)
        roster->mHeroListSignal->RemoveListener(listListener_);
    currentHero_.reset();
    listed_.clear();
    Window::OnDestroy();
}

// Decides whose heroes are shown. The first parameter may be an OtherPlayerHeroes, or a record
// that the otherPlayerHeroes service can turn into one; anything else means the own roster.
void HeroView::OnEventShow() {
    const OtherPlayerHeroes* other =
        parameters && !parameters->empty() ? std::any_cast<OtherPlayerHeroes>(&parameters->front()) : nullptr;
    // The other-player panel opens its views with its own record of that player.
    std::optional<OtherPlayerHeroes> read;
    if (HeroWindowServices* services = HeroViewServices();
        !other && parameters && !parameters->empty() && services && services->otherPlayerHeroes)
        if ((read = services->otherPlayerHeroes(parameters->front()))) other = &*read;
    // The bag button and its call to look at new heroes belong to the own roster.
    ShowChild(GetGameObject(), kNewHeroAnimationPath, !other);
    if (other) {
        otherPlayer_ = other->avatar;
        if (UIHeroCardFront* shown = card() ? card()->front() : nullptr) shown->otherInfo = other->avatar;
        currentHero_.reset();
        SetSource(&other->heros);
    } else {
        if (UIHeroCardFront* shown = card() ? card()->front() : nullptr) shown->otherInfo.reset();
        // After another player's heroes the current hero is one of theirs, so it is not kept.
        // Otherwise the own hero stays chosen if it is still listed, and the first in the list is
        // the fallback.
        const bool wasOther = otherPlayer_.has_value();
        otherPlayer_.reset();
        const HeroPtr kept = wasOther ? nullptr : currentHero_;
        // Cleared beforehand because SetCurrentHero ignores null: with an empty list the view then
        // holds no hero instead of the old one.
        currentHero_.reset();
        SetSource(nullptr);
        const bool listed = kept && std::find(listed_.begin(), listed_.end(), kept) != listed_.end();
        SetCurrentHero(listed ? kept : (listed_.empty() ? nullptr : listed_.front()));
        refreshNewHero();
    }
    if (other && !listed_.empty()) SetCurrentHero(listed_.front());
    SelectTab(_selectPage);
}

// Null stands for the own roster. A given list is copied into listed_, so the caller's vector may
// go away afterwards.
void HeroView::SetSource(const std::vector<HeroPtr>* heroes) {
    if (heroes) {
        listed_ = *heroes;
    } else if (UserHeroData* roster = HeroViewRoster()) {
        // The predicate turns down heroes whose state is Exit_Team.
        const auto& ordered = ownOrder_.Ordered(
            roster->GetAll(), [](const HeroInfo& hero) { return hero.state() != HeroState::Exit_Team; });
        if (listed_ != ordered) listed_ = ordered;
    } else {
        listed_.clear();
    }
    if (CommonUI::HeadList* heads = headList()) heads->ShowHeroes(listed_);
}

void HeroView::onHeroListChange() {
    // Another player's list does not depend on the own roster, and a hidden window rebuilds its
    // list in OnEventShow anyway.
    if (otherPlayer_ || !GetGameObject()->ActiveInHierarchy()) return;
    const HeroPtr kept = currentHero_;
    SetSource(nullptr);
    // Cleared for the same reason as on showing: an empty list must not leave the old hero chosen.
    currentHero_.reset();
    const bool listed = kept && std::find(listed_.begin(), listed_.end(), kept) != listed_.end();
    SetCurrentHero(listed ? kept : (listed_.empty() ? nullptr : listed_.front()));
}

void HeroView::refreshHeroAvatar() {
    if (UIHeroCard* shown = card()) shown->RefreshImage();
}

void HeroView::refreshNewHero() {
    HeroWindowServices* services = HeroViewServices();
    const bool any = services && services->heroService && !services->heroService->newHeroList().empty();
    ShowChild(GetGameObject(), "newSprite", any);
    // The bag button moves while there are new heroes to look at.
    if (!heroAnimation)
        heroAnimation = GetGameObject()->GetComponentAt<Engine::Animation>(kNewHeroAnimationPath);
    if (Engine::Animation* moving = heroAnimation.Get()) {
        // Stopped first in either case, so the clip starts again when there are new heroes and
        // rests when there are none.
        moving->Stop();
        if (any) moving->Play(kNewHeroClip);
    }
}

void HeroView::OnHeadIconSelect(const HeroPtr& hero) {
    // Also ends the circle if the head list answers SelectHero with its select handler, since
    // SetCurrentHero stores the hero before calling the list.
    if (hero != currentHero_) SetCurrentHero(hero);
}

int HeroView::TablePotential(const HeroInfo& hero) const { return static_cast<int>(hero.config.potential()); }

// Hands the hero to the card, the legend panel and those tab panels that are in use. Panels passed
// over here get the hero from restTab when their tab opens. Null is ignored and leaves the current
// hero as it was.
void HeroView::SetCurrentHero(const HeroPtr& hero) {
    if (!hero) return;
    currentHero_ = hero;
    if (CommonUI::HeadList* heads = headList()) heads->SelectHero(hero);
    if (UIHeroCard* shown = card()) shown->SetHero(hero);
    if (UIHeroStarPanel* stars = startPanel(); stars && stars->GetGameObject()->ActiveSelf())
        stars->SetHero(hero);
    // The skill list and the bond panel are left alone until their tab has been opened once; after
    // that they follow each newly chosen hero, even behind another tab.
    if (UIHeroInfoScroll* skills = infoScroll(); skills && infoScrollIsInit) skills->SetHero(hero);
    if (YokePanel* bonds = yokePanel(); bonds && yokeIsInit) bonds->SetHero(hero);
    if (UIHeroInfoPanel* info = heroInfoPanel();
        info && heroInfoCommmObject && heroInfoCommmObject->ActiveSelf())
        info->SetHero(hero);
    if (LegendPanel* legend = legendPanel()) legend->SetHero(hero);
    const bool own = !otherPlayer_;
    const bool legendTab = HasLegendTab(own, TablePotential(*hero));
    // The legend tab may be open while the new hero has none, so the view moves to another tab
    // before the button is hidden. currentHero_ is already set, so that tab draws the new hero.
    if (!legendTab && curtab_ == kLegendTab) SelectTab(TabAfterSelect(curtab_, own, TablePotential(*hero)));
    Engine::GameObject* tab4 = GetGameObject()->FindChild(kTab4Path);
    // Read before ShowChild changes it, to notice the button coming back.
    const bool tab4Hidden = tab4 && !tab4->ActiveSelf();
    ShowChild(GetGameObject(), kTab4Path, legendTab);
    // The tab buttons mark the shown tab again once the legend tab comes back.
    if (legendTab && tab4Hidden) Widgets::CommonUISignal::tabButtonSelectSignal().Dispatch(curtab_);
    resetAvatarObj();
}

// Does nothing for the tab already shown; restTab is the way to force a redraw.
void HeroView::SelectTab(int tab) {
    if (tab == curtab_) return;
    restTab(tab);
}

// Switches visibility first and then fills the opened panel. An index outside 0 to kTabs - 1 is
// ignored and leaves curtab_ unchanged.
void HeroView::restTab(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    curtab_ = tab;
    for (int i = 0; i < kTabs; ++i)
        ShowChild(GetGameObject(), "tabs/tab" + std::to_string(i) + "/selected", i == tab);
    if (tab == 1) infoScrollIsInit = true;
    if (tab == 2) yokeIsInit = true;
    ShowChild(GetGameObject(), "starPanel", tab == 0);
    ShowChild(GetGameObject(), "heroInfo/skillScroll", tab == 1);
    ShowChild(GetGameObject(), "heroInfo/yokePanel", tab == 2);
    // The info panel accompanies all tabs except the bond tab, the legend tab included.
    ShowChild(GetGameObject(), "heroInfo/infoPanel", tab != 2);
    ShowChild(GetGameObject(), "legendPanel", tab == kLegendTab);
    if (UIHeroInfoPanel* info = heroInfoPanel()) info->ResetView(tab);
    // The tab itself changes even without a hero; just the filling needs one.
    if (!currentHero_) return;
    switch (tab) {
        case 0:
            if (UIHeroStarPanel* stars = startPanel())
                stars->SetHero(currentHero_), stars->OnSelected(currentHero_);
            break;
        case 1:
            if (UIHeroInfoScroll* skills = infoScroll()) skills->SetHero(currentHero_);
            break;
        case 2:
            if (YokePanel* bonds = yokePanel()) bonds->SetHero(currentHero_), bonds->OnSelected(currentHero_);
            break;
        // The legend panel needs nothing here, as SetCurrentHero hands it each hero whether or not
        // its tab is open.
        default:
            break;
    }
    if (tab != 2)
        if (UIHeroInfoPanel* info = heroInfoPanel()) info->SetHero(currentHero_);
}

void HeroView::OnEventHide() {
    // The next show opens on the first tab, unless ToPageAndSelectHero stores another page before
    // it.
    _selectPage = 0;
    SelectTab(0);
    HeroWindowServices* services = HeroViewServices();
    if (services && services->menuManager) services->menuManager->CloseMenu(UIHeroItemNeedView::kMenuId);
}

void HeroView::ToPageAndSelectHero(int index, const HeroPtr& hero) {
    // Stored as well as applied, so that a show which follows the call opens the same page.
    _selectPage = index;
    SelectTab(index);
    if (hero) OnHeadIconSelect(hero);
}

void HeroView::ToPageAndSelectHero(int index, int position) {
    _selectPage = index;
    SelectTab(index);
    // Positions count from 0 in listed_: with 5 heroes 0 to 4 are valid, and any other value
    // changes the tab alone.
    if (position >= 0 && static_cast<std::size_t>(position) < listed_.size())
        OnHeadIconSelect(listed_[static_cast<std::size_t>(position)]);
}

// Opens the tab, chooses the hero and, after a delay, selects the bond. The tab changes even when
// the hero or the bond is missing; only the later steps are dropped.
void HeroView::ToYokePage(int index, int yokeUid, const HeroPtr& hero) {
    SelectTab(index);
    if (!hero || !hero->heroVO) return;
    OnHeadIconSelect(hero);
    HeroYokeModel* bonds = HeroYokeModel::Of(*hero->heroVO);
    YokeVO* bond = bonds ? bonds->findYoke(yokeUid) : nullptr;
    if (!bond) return;
    // The bond list is rebuilt for the new hero first.
    const int bondId = bond->id();
    // The view may be destroyed before the delay ends, so the callback holds a Ref and tests it
    // instead of capturing this.
    Engine::Ref<HeroView> self(this);
    Core::CallUtil::Instance().SetTimeOut(
        [self, bondId] {
            if (HeroView* view = self.Get())
                if (YokePanel* panel = view->yokePanel()) panel->SetSelect(bondId);
        },
        kYokeSelectDelay);
}

// Empty when the tables are not loaded or the hero has no entry.
std::vector<int> HeroView::AvatarsOf(int heroId) const {
    HeroConfigManager* configs = HeroConfigManager::instance;
    if (!configs) return {};
    const auto& avatars = configs->heroAvatars();
    const auto it = avatars.find(heroId);
    return it == avatars.end() ? std::vector<int>{} : it->second;
}

void HeroView::resetAvatarObj() {
    HeroWindowServices* services = HeroViewServices();
    const std::uint64_t owned = services && services->avatarPool ? services->avatarPool() : 0;
    const int heroId = currentHero_ ? static_cast<int>(currentHero_->config.id()) : 0;
    // The button is for own heroes with at least one owned avatar; another player's hero never
    // shows it.
    const bool shown = currentHero_ && !otherPlayer_ && OwnsAnyAvatar(AvatarsOf(heroId), owned);
    ShowChild(GetGameObject(), "heroAvatarObj", shown);
    if (shown) InitializeCurrentAvatarIndex(heroId);
}

void HeroView::InitializeCurrentAvatarIndex(int heroId) {
    // The position is worked out once per hero and then moved on by ClickChangeAvatar. Working it
    // out again at each selection could undo a press whose result the services do not report yet.
    if (_currentHeroAvatarIndex.contains(heroId)) return;
    HeroWindowServices* services = HeroViewServices();
    const std::uint64_t activated = services && services->avatarActivated ? services->avatarActivated() : 0;
    _currentHeroAvatarIndex[heroId] = ActivatedAvatarPosition(AvatarsOf(heroId), activated);
}

void HeroView::ClickChangeAvatar() {
    HeroWindowServices* services = HeroViewServices();
    if (!currentHero_ || otherPlayer_ || !services || !services->heroService) return;
    const int heroId = static_cast<int>(currentHero_->config.id());
    const auto avatars = AvatarsOf(heroId);
    if (avatars.empty()) return;
    const std::uint64_t owned = services->avatarPool ? services->avatarPool() : 0;
    // The press may carry an avatar to take off, one to put on, both or neither. Taking off is
    // sent first, with 0 as the last argument; putting on follows with 1.
    const AvatarPress press = NextAvatar(avatars, _currentHeroAvatarIndex[heroId], owned);
    HeroLineMessages& lines = services->heroService->lines();
    if (press.takeOff) lines.C_Hero_AvatarActivate_0x122(static_cast<std::uint32_t>(*press.takeOff), 0);
    if (press.putOn) lines.C_Hero_AvatarActivate_0x122(static_cast<std::uint32_t>(*press.putOn), 1);
    // Stored at once, without waiting for an answer, so the next press goes on from here.
    _currentHeroAvatarIndex[heroId] = press.position;
}

// Ties guide steps to elements of this window by their varId: from kGuideCloseFrom up it is the
// close button, from 0 to kGuideGrowthIcons - 1 the growth icon of that index, and other values
// have no element.
void HeroView::setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) {
    for (UI::IQuideView* view : views) {
        const int index = view->varId();
        Engine::GameObject* element = nullptr;
        if (index >= kGuideCloseFrom) {
            element = GetGameObject()->FindChild("closeButton");
        } else if (index >= 0 && index < kGuideGrowthIcons) {
            UIStarContainer* stars = startPanel() ? startPanel()->container() : nullptr;
            UIHeroStarGrowupIcon* icon = stars ? stars->growupIcon(index) : nullptr;
            element = icon ? icon->GetGameObject() : nullptr;
        }
        if (UI::ScenarioObject* target = UI::ScenarioObject::Of(element)) view->sObject(target);
        // Done for each view, whether or not a target was set on it.
        vo.BindView(view->Step(), *view);
    }
}

} // namespace Vek::Module::Hero
