#include "heroes/window/UIHeroStarPanel.h"

#include "engine/scene/GameObject.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/service/HeroLineMessages.h"
#include "heroes/service/HeroService.h"
#include "heroes/upstep/HeroUpstepFeed.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/window/GrowthIcons.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/StarContainer.h"

#include <utility>

namespace Vek::Module::Hero {

void UIStarContainer::SetHero(HeroVO* value, bool updataData) {
    hero_ = value;
    if (!updataData) return;
    SetUpstep();
    SetGrowupList();
}

UIHeroStartUpstepIcon* UIStarContainer::upsetIcon() const {
    return GetGameObject()->GetComponentAt<UIHeroStartUpstepIcon>(kUpstepPath);
}

UIHeroStarGrowupIcon* UIStarContainer::growupIcon(int pos) const {
    return GetGameObject()->GetComponentAt<UIHeroStarGrowupIcon>("growup" + std::to_string(pos));
}

void UIStarContainer::SetUpstep() {
    if (UIHeroStartUpstepIcon* icon = upsetIcon()) icon->SetVO(hero_);
}

void UIStarContainer::SetGrowupList() {
    for (int pos = 0; pos < HeroUpstepModel::kSlots; ++pos)
        if (UIHeroStarGrowupIcon* icon = growupIcon(pos)) icon->SetVO(hero_);
}

UIStarContainer* UIHeroStarPanel::container() const {
    return GetGameObject()->GetComponentAt<UIStarContainer>(kContainerPath);
}

void UIHeroStarPanel::Awake() {
    HeroSetView::Awake();
    OnClick(
        this, GetGameObject(), kToStarPath, [this] { ToUpStar(); }, "ToUpStar");
}

void UIHeroStarPanel::OnDestroy() {
    Unfollow();
    shown_.reset();
    HeroSetView::OnDestroy();
}

void UIHeroStarPanel::Unfollow() {
    if (model_) {
        model_->startPlayAnimation.RemoveListener(playListener_);
        model_->startAutoAnimation.RemoveListener(autoListener_);
    }
    model_ = nullptr;
    playListener_ = autoListener_ = 0;
}

void UIHeroStarPanel::resetHero(HeroInfoPtr value) {
    Unfollow();
    // The icons still follow the previous hero's slots until they are redrawn.
    const HeroInfoPtr previous = std::exchange(shown_, std::move(value));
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

void UIHeroStarPanel::Redraw() {
    if (UIStarContainer* shown = container()) shown->SetHero(shown_->heroVO.get(), true);
    if (auto* stars = GetGameObject()->GetComponentAt<StarContainer>(kStarsPath)) stars->refreshStar(*shown_);
    RefreshToStar();
}

void UIHeroStarPanel::RefreshToStar() {
    HeroUpstepModel* model = shown_ && shown_->heroVO ? HeroUpstepModel::Of(*shown_->heroVO) : nullptr;
    const bool own = shown_ && shown_->heroVO && !shown_->heroVO->otherPlayer;
    ShowChild(GetGameObject(), kToStarPath, own && model && model->CheckTotalItemNum());
}

void UIHeroStarPanel::ToUpStar() {
    HeroWindowServices* services = HeroWindowServices::current;
    HeroService* service = services ? services->heroService : nullptr;
    HeroUpstepFeed* feed = service ? service->lines().upstep() : nullptr;
    if (!feed || !shown_ || !shown_->heroVO) return;
    feed->C_HeroUpstep0x125(*shown_->heroVO, nullptr, HeroUpstepFeed::kAuto);
}

// The show of a step-up ends on the redrawn container: the new step, its stars, and
// the one-press button for the step after.
void UIHeroStarPanel::PlayAnimation() {
    if (shown_ && shown_->heroVO) Redraw();
}

void UIHeroStarPanel::autoToupStar(int num, int startLevel) {
    static_cast<void>(num);
    static_cast<void>(startLevel);
    if (shown_ && shown_->heroVO) Redraw();
}

} // namespace Vek::Module::Hero
