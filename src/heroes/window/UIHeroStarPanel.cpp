/*
 * Shows a hero's current star step and runs the step-up show. resetHero leaves the previous hero's
 * model, redraws and listens to the new model's two signals. Those signals lead to PlayAnimation
 * or autoToupStar, which lend the panel's parts to the show through initAnimation; the end of its
 * slide comes back to PlayEnd. The containers and the show are made from templates when first
 * asked for, and then reused.
 */
#include "heroes/window/UIHeroStarPanel.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/service/HeroLineMessages.h"
#include "heroes/service/HeroService.h"
#include "heroes/upstep/HeroUpstepFeed.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/window/GrowthIcons.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/StarAnimation.h"
#include "heroes/window/StarContainer.h"
#include "items/core/UIHuDTween.h"

#include <utility>

namespace Vek::Module::Hero {

void UIStarContainer::SetHero(HeroVO* value, bool updataData) {
    hero_ = value;
    // With updataData false only the pointer changes and the icons keep what they show. A null
    // hero with updataData true passes null on to the icons, which is how the panel makes a
    // container let go of a hero.
    if (!updataData) return;
    SetUpstep();
    SetGrowupList();
}

UIHeroStartUpstepIcon* UIStarContainer::upsetIcon() const {
    return GetGameObject()->GetComponentAt<UIHeroStartUpstepIcon>(kUpstepPath);
}

UIHeroStarGrowupIcon* UIStarContainer::growupIcon(int pos) {
    // Position must be 0 to 5; at() throws for anything else. An icon the template lacks gives
    // null and is searched for again on the next call.
    auto& icon = growupIcons.at(static_cast<std::size_t>(pos));
    if (!icon) icon = GetGameObject()->GetComponentAt<UIHeroStarGrowupIcon>("growup" + std::to_string(pos));
    return icon.Get();
}

void UIStarContainer::ForLevel(int startLevel, bool opened) {
    HeroUpstepModel* model = hero_ ? HeroUpstepModel::Of(*hero_) : nullptr;
    // Without a hero or its model the icons keep their present look.
    if (!model) return;
    for (int pos = 0; pos < HeroUpstepModel::kSlots; ++pos) {
        UIHeroStarGrowupIcon* icon = growupIcon(pos);
        if (!icon) continue;
        // The row is chosen by the icon's own pos, not by the loop index, and by the level passed
        // in, which need not be the hero's current one.
        const Core::PB::HeroGrowupConfig* row = model->GetGrowupConfig(startLevel, icon->pos);
        if (opened)
            icon->SetOpenState(row);
        else
            icon->DisableAnimation(row);
    }
    UIHeroStartUpstepIcon* step = upsetIcon();
    if (!step) return;
    if (opened)
        step->Opened(model->GetUpstepVO(startLevel));
    else
        step->DisableAnimation(model->GetUpstepVO(startLevel));
}

void UIStarContainer::PlayAll(int startLevel) { ForLevel(startLevel, true); }

void UIStarContainer::DisableAll(int startLevel) { ForLevel(startLevel, false); }

void UIStarContainer::SetUpstep() {
    if (UIHeroStartUpstepIcon* icon = upsetIcon()) icon->SetVO(hero_);
}

void UIStarContainer::SetGrowupList() {
    for (int pos = 0; pos < HeroUpstepModel::kSlots; ++pos)
        if (UIHeroStarGrowupIcon* icon = growupIcon(pos)) icon->SetVO(hero_);
}

namespace {
// A copy of the template `pre` under `parent`, at the template's local position.
Engine::GameObject* MakeFrom(Engine::GameObject* pre, Engine::GameObject* parent, std::string_view name,
                             bool active) {
    // A missing template or parent gives null, which the callers pass on, so their own callers
    // test the result.
    if (!pre || !parent) return nullptr;
    Engine::GameObject* made = Engine::Object::Instantiate(*pre, parent);
    made->SetName(std::string(name));
    made->SetLocalPosition(pre->LocalPosition());
    made->SetActive(active);
    return made;
}

constexpr std::string_view kContainerName = "container";
constexpr std::string_view kAnimationName = "starAnimation";
} // namespace

UIStarContainer* UIHeroStarPanel::container() {
    if (!_oldContainer)
        if (Engine::GameObject* made =
                MakeFrom(newContainerPre.Get(), oldContainerParent.Get(), kContainerName, true))
            _oldContainer = made->GetComponent<UIStarContainer>();
    return _oldContainer.Get();
}

UIStarContainer* UIHeroStarPanel::newContainer() {
    // Made inactive, unlike the first container, because it must stay out of sight until the show
    // needs it.
    if (!_newContainer)
        if (Engine::GameObject* made =
                MakeFrom(newContainerPre.Get(), newContainerParent.Get(), kContainerName, false))
            _newContainer = made->GetComponent<UIStarContainer>();
    return _newContainer.Get();
}

StarAnimation* UIHeroStarPanel::starAnimation() {
    if (!_starAnimation)
        if (Engine::GameObject* made =
                MakeFrom(starPre.Get(), starAnimationParent.Get(), kAnimationName, false))
            _starAnimation = made->GetComponent<StarAnimation>();
    return _starAnimation.Get();
}

void UIHeroStarPanel::Awake() {
    HeroSetView::Awake();
    Engine::GameObject* self = GetGameObject();
    starAnimationParent = self->FindChild(kStarAnimationParentPath);
    starPre = self->FindChild(kStarPrePath);
    oldContainerParent = self->FindChild(kOldContainerParentPath);
    newContainerParent = self->FindChild(kNewContainerParentPath);
    newContainerPre = self->FindChild(kNewContainerPrePath);
    // The floating texts' tween view reads its label's tween lengths when it wakes, so
    // it stays asleep in the template until its label is handed over.
    if (auto* hud = GetGameObject()->GetComponentAt<Inventory::UIHuDTween>(kTweenViewPath)) {
        if (!hud->label) hud->label = GetGameObject()->GetComponentAt<Engine::UILabel>(kHudLabelPath);
        hud->GetGameObject()->SetActive(true);
    }
    OnClick(
        this, GetGameObject(), kToStarPath, [this] { ToUpStar(); }, "ToUpStar");
}

void UIHeroStarPanel::OnDestroy() {
    // The listeners capture this panel, so they have to leave the model before the panel is gone.
    Unfollow();
    shown_.reset();
    HeroSetView::OnDestroy();
}

void UIHeroStarPanel::Unfollow() {
    // Does nothing when no model is followed, so it can be called repeatedly. The ids belong to
    // the model they were added to and are cleared together with it.
    if (model_) {
        model_->startPlayAnimation.RemoveListener(playListener_);
        model_->startAutoAnimation.RemoveListener(autoListener_);
    }
    model_ = nullptr;
    playListener_ = autoListener_ = 0;
}

void UIHeroStarPanel::resetHero(HeroInfoPtr value) {
    // Comes first, while shown_ still holds the hero that the raw model_ pointer was taken from.
    Unfollow();
    // The show and the second container let go of the previous hero while it is here.
    if (StarAnimation* show = _starAnimation.Get()) show->Cancel();
    if (UIStarContainer* second = _newContainer.Get()) second->SetHero(nullptr, true);
    // The icons still follow the previous hero's slots until they are redrawn.
    const HeroInfoPtr previous = std::exchange(shown_, std::move(value));
    // Without hero data the container is emptied and no model is followed, so no show can start
    // from a signal.
    if (!shown_ || !shown_->heroVO) {
        if (UIStarContainer* shown = container()) shown->SetHero(nullptr, true);
        return;
    }
    Redraw();
    model_ = HeroUpstepModel::Of(*shown_->heroVO);
    if (!model_) return;
    playListener_ = model_->startPlayAnimation.AddListener([this] { PlayAnimation(); });
    autoListener_ =
        model_->startAutoAnimation.AddListener([this](int num, int level) { autoToupStar(num, level); });
}

// Dereferences shown_ and its heroVO, so callers must check both first. Only the first star row is
// refreshed here; all three are lent to the show.
void UIHeroStarPanel::Redraw() {
    if (UIStarContainer* shown = container()) shown->SetHero(shown_->heroVO.get(), true);
    if (auto* stars = GetGameObject()->GetComponentAt<StarContainer>(kStarRowPaths[0]))
        stars->refreshStar(*shown_);
    RefreshToStar();
}

void UIHeroStarPanel::RefreshToStar() {
    // Checks everything itself, because the timer and the end of the slide can call it when no
    // hero is set. The button then stays hidden, as it does for another player's hero.
    HeroUpstepModel* model = shown_ && shown_->heroVO ? HeroUpstepModel::Of(*shown_->heroVO) : nullptr;
    const bool own = shown_ && shown_->heroVO && !shown_->heroVO->otherPlayer;
    ShowChild(GetGameObject(), kToStarPath, own && model && model->CheckTotalItemNum());
}

void UIHeroStarPanel::ToUpStar() {
    HeroWindowServices* services = HeroWindowServices::current;
    HeroService* service = services ? services->heroService.get() : nullptr;
    HeroUpstepFeed* feed = service ? service->lines().upstep() : nullptr;
    if (!feed || !shown_ || !shown_->heroVO) return;
    // Sent with kAuto and no card list, whereas the step-up confirmed in the needed-items window
    // sends kConsume with the cards it collected.
    feed->C_HeroUpstep0x125(*shown_->heroVO, nullptr, HeroUpstepFeed::kAuto);
}

bool UIHeroStarPanel::initAnimation() {
    StarAnimation* show = starAnimation();
    // False tells the caller that no show can run, and it then redraws directly if there is a
    // hero.
    if (!show || !shown_ || !shown_->heroVO) return false;
    StarAnimation::Lent lent;
    // The parts are gathered anew before each show, so the show works with the containers and the
    // hero of this moment. Star row i of the loan is the one at kStarRowPaths[i].
    lent.oldCountainer = container();
    lent.newCountainer = newContainer();
    if (lent.newCountainer) lent.newCountainer->GetGameObject()->SetActive(false);
    lent.tweenView = GetGameObject()->GetComponentAt<Inventory::UIHuDTween>(kTweenViewPath);
    lent.avatar = GetGameObject()->FindChild(kAvatarPath);
    for (std::size_t row = 0; row < kStarRowPaths.size(); ++row)
        lent.stars[row] = GetGameObject()->GetComponentAt<StarContainer>(kStarRowPaths[row]);
    lent.starContainerAnimation = GetGameObject()->GetComponent<Engine::Animation>();
    lent.mask = GetGameObject()->FindChild(kMaskPath);
    show->Lend(lent);
    show->heroVO(shown_->heroVO.get());
    // The show reports the end of its slide here, which leads back to the panel's own PlayEnd.
    show->onSlideEnd = [this] { PlayEnd(); };
    return true;
}

// Without a show in the template the panel just redraws for the new step.
void UIHeroStarPanel::PlayAnimation() {
    if (!initAnimation()) {
        if (shown_ && shown_->heroVO) Redraw();
        return;
    }
    StarAnimation* show = starAnimation();
    show->GetGameObject()->SetActive(true);
    show->Play();
    RefreshToStar();
}

void UIHeroStarPanel::autoToupStar(int num, int startLevel) {
    // The reply's hero change lands after the signal; the button waits for it.
    Core::CallUtil::Instance().SetTimeOut(
        [self = Engine::Ref<UIHeroStarPanel>(this)] {
            // The timer can outlast the panel, so it holds a Ref and does nothing when that gives
            // null. It is set before the show is tried, so the button is also refreshed when there
            // is only a redraw.
            if (UIHeroStarPanel* panel = self.Get()) panel->RefreshToStar();
        },
        kToStarDelay);
    if (!initAnimation()) {
        if (shown_ && shown_->heroVO) Redraw();
        return;
    }
    StarAnimation* show = starAnimation();
    show->GetGameObject()->SetActive(false);
    show->RepeatedlyPlay(num, startLevel);
}

void UIHeroStarPanel::PlayEnd() {
    // The show finishes first, and the button is then judged by the hero's state after it.
    if (StarAnimation* show = starAnimation()) show->PlayEnd();
    RefreshToStar();
}

} // namespace Vek::Module::Hero
