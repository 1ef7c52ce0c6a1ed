/*
 * Shows the chosen hero's seal with its bar of actions, for the player's own heroes or for another
 * player's. Awake finds the parts and connects buttons and signals; the deferred show event then
 * runs ShowHeroes, which picks the list and the hero and ends in resetSeal. A head selection, a
 * position change and a star change lead back to resetSeal too, so it is the one place where seal_
 * is chosen. The buttons mostly open other windows or send requests, and the view redraws once a
 * signal reports the result.
 */
#include "items/sealview/SealView.h"

#include "core/Debugger.h"
#include "engine/inject/FollowSignal.h"
#include "engine/scene/Object.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "heroes/core/HeroInfo.h"
#include "items/core/ItemModel.h"
#include "items/seals/SealHintWatchers.h"
#include "items/seals/SealItem.h"
#include "items/seals/SealManager.h"
#include "items/seals/SealSignals.h"
#include "items/seals/SubSysSeal.h"
#include "items/sealview/SealAvatar.h"
#include "items/sealview/SealNullPanel.h"
#include "items/sealview/SealPacketView.h"
#include "items/sealview/SealPropTitleItem.h"
#include "items/sealview/SealStarContainer.h"
#include "items/sealview/SealStripeView.h"
#include "items/sealview/SealUpSetView.h"
#include "items/sealview/SealViews.h"
#include "platform/ScreenManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeadList.h"
#include "widgets/icons/HorseTipsExt.h"
#include "widgets/icons/ItemTipsTarget.h"
#include "widgets/icons/WatchedHead.h"

#include <algorithm>

namespace Vek::Module::Seal {
namespace {

UI::MenuManager* Menus() { return UI::MenuManager::instance; }

} // namespace

void SealView::Awake() {
    Engine::GameObject* self = GetGameObject();
    // Paths are paired with member functions so that one loop connects them all; each callback
    // copies its member pointer, as the table is gone when Awake returns.
    const std::pair<const char*, void (SealView::*)()> buttons[] = {
        {"Bar/BtnStarUp", &SealView::ClickStarUpButton}, {"Bar/BtnWeakUp", &SealView::ClickWeakUp},
        {"Bar/BtnTakedown", &SealView::ClickTakedown},   {"Bar/BtnAuto", &SealView::ClickAuto},
        {"Bar/BtnPack", &SealView::ClickOpenSealPack},   {"Bar/BtnTips", &SealView::ClickTips},
        {"Bar/BtnRebirth", &SealView::ClickRebirth},     {"Bar/BtnBreak", &SealView::OpenDivideSealView},
        {"Content/Toggle", &SealView::ClickToggleButton}};
    for (const auto& [path, action] : buttons)
        SealViews::OnClick(
            self, path, [this, act = action] { (this->*act)(); }, this);
    SealViews::OnClick(
        self, "BtnClose",
        [] {
            if (Menus()) Menus()->CloseMenu(SealViews::kSealMenu);
        },
        this);
    const auto part = [self](const char* path) { return self->FindChild(path); };
    menuGameObj = part("Bar");
    // On a notched screen both edges of the button bar sit 60 units further left.
    if (Engine::GameObject* bar = menuGameObj.Get(); bar && Core::ScreenManager::IsIPhoneX()) {
        Engine::Vector3 at = bar->LocalPosition();
        // The shift is relative to the present position, so it belongs in Awake; repeated on each
        // show it would push the bar further left every time.
        at.x -= kNotchShift;
        bar->SetLocalPosition(at);
    }
    viewContent = part("Content");
    levelUpAnimation = part("LevelUp");
    autoToNextStarButton = part("Bar/BtnAuto");
    starUpButton = part("Bar/BtnStarUp");
    weakUpButton = part("Bar/BtnWeakUp");
    takedownButton = part("Bar/BtnTakedown");
    redPoint = part("Bar/RedPoint");
    toggledObj = part("Content/Toggle");
    skillLableSprite = part("Content/SkillSprite");
    starContainer = part("Content/StarPage");
    stripeContainer = part("Content/StripePage");
    starBtn = part("Content/Toggle/StarFace");
    stripeBtn = part("Content/Toggle/StripeFace");
    skillLable = self->GetComponentAt<Engine::UILabel>("Content/Skill");
    sealAvatar = self->GetComponentAt<SealAvatar>("Content/Avatar");
    sealStarContainer = self->GetComponentAt<SealStarContainer>("Content/Stars");
    sealStripeView = self->GetComponentAt<SealStripeView>("Content/StripePage");
    _sealNullPanel = self->GetComponentAt<SealNullPanel>("NullPanel");
    stripeAnimation = self->GetComponentAt<Engine::Animation>("Content/PageAnimation");
    if (auto* heads = self->GetComponentAt<CommonUI::HeadList>(kHeadList)) {
        // Named by the hero, so that scripts and guides find a hero's head.
        heads->CellName = [](const CommonUI::HeadList::HeroPtr& hero) {
            return "Head" + std::to_string(hero->uid());
        };
        // Selecting a head reports its uid alone; OnHeadIconSelect finds the hero again in
        // heroes_, which holds the full record.
        heads->OnSelectHandler = [this](const CommonUI::HeadList::HeroPtr& hero) {
            if (hero) OnHeadIconSelect(hero->uid());
        };
    }
    Listen();
    // The heroes are filled on the deferred show event and not here, since ShowHeroes reads the
    // window's parameters and has to run again for a later show.
    OnDeferShow.Add([this] { ShowHeroes(); });
    Window::Awake();
}

SealView::SealView() = default;
SealView::SealView(const SealView& other) : CloneableComponent(other) {}
SealView::~SealView() = default;

void SealView::OnDestroy() {
    // The signal callbacks capture the bare view, so they go first, then the watchers, before the
    // base class tears the window down.
    Unlisten();
    upgradesWatcher_.reset();
    _sealWeakUpWatcher.reset();
    Window::OnDestroy();
}

void SealView::Listen() {
    if (SealViews::seals)
        Engine::FollowSignal(
            SealViews::seals->sealPosChange, [this](int pos) { posChange(pos); }, unlisten_);
    // The signal is kept in a member, and its remover joins the other one in unlisten_, which
    // Unlisten runs and then empties; a second call finds nothing to remove.
    sealStarChange = SealSignals::starChange;
    Engine::FollowSignal(
        sealStarChange, [this](std::uint32_t uid) { starChange(uid); }, unlisten_);
}

void SealView::Unlisten() {
    for (const auto& remove : unlisten_) remove();
    unlisten_.clear();
}

void SealView::ShowHeroes() {
    std::optional<OtherSeals> other;
    // The first parameter decides whose seals are shown. Without parameters, or when otherSeals
    // yields nothing, other stays empty and the own heroes are listed.
    if (parameters && !parameters->empty() && SealViews::otherSeals)
        other = SealViews::otherSeals(parameters->front());
    // Coming from or going to another player starts again from the first hero.
    if (other || other_) currentHero_ = nullptr;
    other_ = std::move(other);
    heroes_ = other_ ? other_->heroes : SealViews::heroes();
    BuildHeads();
    // The hero shown last stays chosen while it is still listed.
    const auto kept = std::find(heroes_.begin(), heroes_.end(), currentHero_);
    if (kept == heroes_.end()) currentHero_ = heroes_.empty() ? nullptr : heroes_.front();
    // The list marks the chosen hero and scrolls to him (the first: to its start).
    MarkHead();
    resetSeal();
}

void SealView::BuildHeads() {
    auto* heads = GetGameObject()->GetComponentAt<CommonUI::HeadList>(kHeadList);
    if (!heads) return;
    // The head's seal red point follows the hero; another player's stays dark.
    std::vector<std::shared_ptr<CommonUI::WatchedHead>> shown;
    for (const auto& hero : heroes_)
        shown.push_back(std::make_shared<CommonUI::WatchedHead>(hero->uid(), hero->config.name(),
                                                                !other_.has_value(), hero->AssetHead()));
    heads->ShowHeroes(shown);
}

void SealView::MarkHead() {
    auto* heads = GetGameObject()->GetComponentAt<CommonUI::HeadList>(kHeadList);
    // The heads must have been built before this, as the match is sought among those the list
    // holds.
    if (!heads || !currentHero_) return;
    const std::uint32_t uid = currentHero_->uid();
    for (const auto& head : heads->Heroes())
        if (head && head->uid() == uid) heads->SelectHero(head);
    heads->MoveTo(static_cast<std::int32_t>(uid));
    // Near the end of the roster the list stops at its last head rather than past it.
    if (auto* scroll = heads->GetGameObject()->GetComponent<Engine::UIScrollView>())
        scroll->RestrictWithinBounds();
}

void SealView::OnHeadIconSelect(std::uint32_t uid) {
    const auto chosen = std::find_if(heroes_.begin(), heroes_.end(),
                                     [uid](const auto& hero) { return hero && hero->uid() == uid; });
    // Ignores a uid that isn't listed and the hero already shown. The second test also stops a
    // needless redraw should MarkHead's own selection be reported back.
    if (chosen == heroes_.end() || *chosen == currentHero_) return;
    currentHero_ = *chosen;
    resetSeal();
}

namespace {
void ShowSealPart(const Engine::Ref<Engine::GameObject>& part, bool shown) {
    if (Engine::GameObject* alive = part.Get()) alive->SetActive(shown);
}
} // namespace

// Chooses seal_ again and redraws all that depends on it. The order matters near the end: the
// watchers must point at the new seal before RefreshRedPoint asks them for a hit, or the point
// would show the previous seal's state.
void SealView::resetSeal() {
    const int uid = currentHero_ ? static_cast<int>(currentHero_->uid()) : 0;
    // There are three sources: no hero gives no seal, another player's hero is looked up through
    // that player's finder, if there is one, and an own hero through SubSysSeal.
    seal_ = !currentHero_ ? nullptr
            : other_      ? (other_->findSeal ? other_->findSeal(uid) : nullptr)
                          : SubSysSeal::findSeal(uid);
    // Another player's seal is only looked at.
    ShowSealPart(menuGameObj, !other_);
    SealManager* manager = SealViews::sealManager;
    if (_sealNullPanel) _sealNullPanel->GetGameObject()->SetActive(!seal_);
    ShowSealPart(viewContent, seal_ != nullptr);
    ShowSealPart(takedownButton, seal_ != nullptr);
    const bool awaken = seal_ && manager && manager->CanShowWeakUpPanel(seal_.get());
    ShowSealPart(weakUpButton, awaken);
    // Star-up and awakening exclude each other: when awakening can be shown its button takes the
    // place, and a full seal that can't awaken gets neither.
    ShowSealPart(starUpButton, seal_ && !awaken && !seal_->isFull());
    if (seal_) {
        resetSealView();
        if (SealAvatar* avatar = sealAvatar.Get()) avatar->SetItem(*seal_);
    } else {
        // Without a seal the panel is told the hero and whether he is another player's, and the
        // avatar is emptied so the last seal's picture doesn't remain.
        if (SealNullPanel* panel = _sealNullPanel.Get())
            panel->SetHeroUid(currentHero_ ? currentHero_->uid() : 0, other_.has_value());
        if (SealAvatar* avatar = sealAvatar.Get()) avatar->Clean();
    }
    RefreshAutoButton();
    PointWatchersAtSeal();
    RefreshRedPoint();
    Core::Debugger::Log(std::string(other_ ? "SealView: the other player's hero " : "SealView: hero ") +
                        std::to_string(currentHero_ ? currentHero_->uid() : 0) +
                        (seal_ ? " wears seal " + std::to_string(seal_->UniqueId()) + " with " +
                                     std::to_string(seal_->Stars()) + " stars"
                               : std::string(" wears no seal")));
}

void SealView::RefreshAutoButton() {
    SealManager* manager = SealViews::sealManager;
    bool shown = false;
    if (seal_ && manager) {
        const bool full = seal_->isFull();
        const bool fullWithoutAwakening = full && !manager->CanShowWeakUpPanel(seal_.get());
        // A seal that isn't full needs just the automatic rise to be possible. A full one must
        // also be able to awaken; if it can't, the test stops there and the button is hidden.
        shown = !fullWithoutAwakening &&
                seal_->canAutoUpToNextStar(&SealViews::Held, SealViews::accountLevel(), full);
    }
    ShowSealPart(autoToNextStarButton, shown);
}

// Needs a seal: seal_ is read without a test, and resetSeal calls this just when one is set.
void SealView::resetSealView() {
    Engine::GameObject* self = GetGameObject();
    const SealConfig* star = seal_->sealConfig();
    const bool skill = star && !star->skillDes().empty();
    if (skillLable) {
        skillLable->GetGameObject()->SetActive(skill);
        if (skill) skillLable->text(star->skillDes());
    }
    // The switch needs both a skill and a colour above kColourWithPages; a colour equal to it
    // still gets the single page.
    const bool pages = skill && seal_->Color() > kColourWithPages;
    ShowSealPart(toggledObj, pages);
    // A seal with a skill but no stripe page marks its skill with a picture instead.
    ShowSealPart(skillLableSprite, skill && !pages);
    // Without the switch there would be no way back from the stripe page, so the star page is
    // forced before onToggleView draws it. A seal with pages keeps the page last chosen.
    if (!pages) toggledIndex_ = 0;
    onToggleView(false);
    for (int i = 0; i < kSlots; ++i)
        if (auto* row = self->GetComponentAt<SealPropTitleItem>("Content/Props/Prop" + std::to_string(i))) {
            // The row's index is set before its data, and i picks the slot in sealProps, so that
            // array must hold at least kSlots entries.
            row->index = i;
            row->SetData(seal_->sealProps[static_cast<std::size_t>(i)], seal_);
        }
    if (SealStarContainer* stars = sealStarContainer.Get()) stars->SetStar(seal_->Stars(), seal_->Color());
    if (SealStripeView* stripes = sealStripeView.Get()) stripes->SetSealItem(seal_, other_.has_value());
    SealViews::SetLabel(self, "Content/Name", seal_->HtmlName());
}

void SealView::PointWatchersAtSeal() {
    SealManager* manager = SealViews::sealManager;
    if (manager == nullptr || SealViews::itemModel == nullptr) return;
    // Another player's seal gets no hint: the watchers let go of the previous seal.
    const std::shared_ptr<SealItem> own = other_ ? nullptr : seal_;
    // The watchers are made once, on the first seal drawn with manager and item model present;
    // later calls just point them at the new seal, and null releases the old one.
    if (!upgradesWatcher_) {
        Engine::Ref<SealView> self(this);
        // The redraw goes through a weak reference, so a watcher that reports after the view is
        // gone does nothing.
        const auto redraw = [self](bool) {
            if (auto* view = self.Get()) view->RefreshRedPoint();
        };
        upgradesWatcher_ = std::make_unique<SealUpgradesWatcher>(own, manager, *SealViews::itemModel,
                                                                 Watcher::WatcherAction());
        _sealWeakUpWatcher = std::make_unique<SealWeakUpWatcher>(own, manager, *SealViews::itemModel,
                                                                 Watcher::WatcherAction());
        // The callbacks are attached once both watchers exist. A change during construction isn't
        // lost, since resetSeal redraws the point right after this call.
        upgradesWatcher_->onChange = redraw;
        _sealWeakUpWatcher->onChange = redraw;
        return;
    }
    upgradesWatcher_->ResetSeal(own, manager);
    _sealWeakUpWatcher->ResetSeal(own, manager);
}

void SealView::RefreshRedPoint() {
    // One hit from either watcher is enough. Another player's seal is excluded here as well, so
    // the point stays dark even if a watcher still reports a hit.
    const bool shown = seal_ && !other_ &&
                       ((upgradesWatcher_ && upgradesWatcher_->isHit()) ||
                        (_sealWeakUpWatcher && _sealWeakUpWatcher->isHit()));
    ShowSealPart(redPoint, shown);
}

// Shows the page toggledIndex_ stands for: 1 is the stripe page, 0 the star page. The containers,
// the switch's faces and the avatar all follow that one value, so change it first and then call
// this.
void SealView::onToggleView(bool animate) {
    const bool stripe = toggledIndex_ == 1;
    if (Engine::Animation* clips = stripeAnimation.Get()) {
        const char* clip = stripe ? kStripePageClip : kStarPageClip;
        clips->Play(clip);
        // Shown without animation, the stripe page's clip holds still.
        if (!animate && stripe) clips->Stop();
        if (animate) Core::Debugger::Log(std::string("SealView: page clip ") + clip);
    }
    ShowSealPart(starContainer, !stripe);
    ShowSealPart(stripeContainer, stripe);
    // The switch shows the face of the page it leads to.
    ShowSealPart(starBtn, stripe);
    ShowSealPart(stripeBtn, !stripe);
    if (SealAvatar* avatar = sealAvatar.Get()) avatar->toStripe(stripe);
}

void SealView::ClickToggleButton() {
    // Flips between the two pages: 1 - 0 is 1 and 1 - 1 is 0.
    toggledIndex_ = 1 - toggledIndex_;
    onToggleView(true);
}

void SealView::posChange(int pos) {
    // A position is compared with the hero's uid: a change at position 12 redraws the view if hero
    // 12 is shown and is ignored otherwise.
    if (currentHero_ && static_cast<std::uint32_t>(pos) == currentHero_->uid()) resetSeal();
}

// Reacts to the shown seal alone. The level-up clip starts first, then resetSeal draws the new
// stars, skill and buttons.
void SealView::starChange(std::uint32_t uid) {
    if (!seal_ || seal_->UniqueId() != uid) return;
    SealViews::PlayOnce(levelUpAnimation.Get(), kLevelUpClip);
    resetSeal();
}

void SealView::ClickTips() {
    // Captures the seal itself, so the tip shows the seal that was touched even if another hero is
    // chosen before the window is filled.
    if (!seal_ || !Menus()) return;
    Menus()->OpenMenu(SealViews::kTipsMenu,
                      [seal = seal_, anchor = GetGameObject()->FindChild("Content/Avatar"),
                       menus = Menus()](UI::Window& window) {
                          if (auto* tips = dynamic_cast<CommonUI::IItemTipsTarget*>(&window)) {
                              // The hide flags are cleared before ShowTips, so that the tip is
                              // built with nothing left out.
                              tips->TipHideFlag(0);
                              tips->ShowTips(seal, anchor);
                              CommonUI::HorseTipsExt::Attach(*window.GetGameObject(), menus);
                          }
                      });
}

void SealView::ClickRebirth() {
    if (Menus())
        Menus()->OpenMenu(SealViews::kRebirthMenu, std::make_shared<std::vector<std::any>>(1, kRebirthForm));
}

void SealView::ClickStarUpButton() {
    if (!seal_) return;
    // The button is hidden for a full seal, yet the state is tested again here, so a touch on a
    // full seal ends in a message and not in the rise window. ClickWeakUp makes the opposite test.
    if (seal_->isFull()) {
        Sysmsg::SysmsgManager::Execute(kCannotMessage);
        return;
    }
    if (Menus())
        Menus()->OpenMenu(SealViews::kUpSetMenu, [seal = seal_](UI::Window& window) {
            if (auto* view = dynamic_cast<SealUpSetView*>(&window)) view->SetSealItem(seal);
        });
}

void SealView::ClickWeakUp() {
    if (!seal_) return;
    if (!seal_->isFull()) {
        Sysmsg::SysmsgManager::Execute(kCannotMessage);
        return;
    }
    // The seal travels as the window's single parameter, wrapped in std::any as a shared pointer;
    // the receiver has to cast to exactly that type.
    if (Menus()) Menus()->OpenMenu(SealViews::kWeakUpMenu, std::make_shared<std::vector<std::any>>(1, seal_));
}

void SealView::ClickOpenSealPack() {
    // An empty pack gets a message and no window.
    if (SealViews::PackSeals().empty()) {
        Sysmsg::SysmsgManager::Execute(kEmptyPackMessage);
        return;
    }
    if (Menus())
        Menus()->OpenMenu(SealViews::kPackMenu, [](UI::Window& window) {
            if (auto* pack = dynamic_cast<SealPacketView*>(&window)) pack->disableRideBtn(true);
        });
}

void SealView::ClickTakedown() {
    // Position 0 takes the seal off, whereas a worn seal's position is its hero's uid. The view
    // isn't touched here; it redraws when the position signal arrives.
    if (seal_ && SealViews::sealManager) SealViews::sealManager->SendSealPosChange(seal_->UniqueId(), 0);
}

void SealView::OpenDivideSealView() {
    if (Menus())
        Menus()->OpenMenu(SealViews::kBreakMenu, std::make_shared<std::vector<std::any>>(1, kBreakPage));
}

void SealView::ClickAuto() {
    if (!seal_ || !SealViews::sealManager) return;
    SealManager* manager = SealViews::sealManager;
    // The uid is copied now, so the confirmed action applies to the seal that was asked about,
    // even if another hero has been chosen meanwhile. The callbacks hold the manager and the uid,
    // not the view.
    const std::uint32_t uid = seal_->UniqueId();
    // A full seal is asked about awakening, any other about rising; the request goes out from the
    // message's callback, not from the touch.
    if (seal_->isFull())
        Sysmsg::SysmsgManager::Execute(kAutoWakeAsk, [manager, uid](int) { manager->SealWeakUp(uid); });
    else
        Sysmsg::SysmsgManager::Execute(kAutoRiseAsk, [manager, uid](int) { manager->SendSealRisestar(uid); });
}

} // namespace Vek::Module::Seal
