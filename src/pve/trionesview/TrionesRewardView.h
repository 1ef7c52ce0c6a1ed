#pragma once
// The triones pass-reward window (menu 186), opened with a tier's index: that tier's pass
// reward with its claim state (claimable once the tier's five bosses are beaten, marked
// once claimed); arrows page through the tiers, locked while a page turns; the claim
// button asks the server for the reward.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "pve/triones/TrionesTables.h"
#include "ui/framework/Window.h"

namespace Vek::Engine {
class TweenPosition;
class UIPlayTween;
} // namespace Vek::Engine

namespace Vek::Module::Triones {

class TrionesRewardView;

// While registered: a claimed pass reward redraws the claim state.
class TrionesRewardMediator {
public:
    explicit TrionesRewardMediator(TrionesRewardView& view);
    ~TrionesRewardMediator();
    TrionesRewardMediator(const TrionesRewardMediator&) = delete;
    TrionesRewardMediator& operator=(const TrionesRewardMediator&) = delete;

private:
    Engine::Subscription reward_;
};

class TrionesRewardView : public Engine::CloneableComponent<TrionesRewardView, UI::Window> {
public:
    static constexpr int kMenuId = 186;
    static constexpr int kTitleText = 611, kHintText = 132;
    static constexpr int kIconGap = 10;

    TrionesRewardView() = default;
    TrionesRewardView(const TrionesRewardView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrionesRewardView"; }

    void InitData();
    void UpdateView();
    void RewardChange();
    void GetRewardButtonClick();
    void LeftArrowButtonClick();
    void RightArrowButtonClick();
    // Slides the shown reward out and the reward of `tierId` in, towards the arrow pressed.
    void PlayTween();
    // The row animation is over: the entering reward becomes the shown one.
    void OnPlayTweenFinish();

    int tierId() const { return tierId_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::GameObject* Row(int n) const;
    void ShowTitle();
    void FillRow(Engine::GameObject* container, const TrionesTierConfig& row);
    void ShowArrows();
    void EnablePlayers(bool enabled);

    int tierId_ = 0;
    int rewardmax_ = 0;
    bool isArrowEnable = true;
    bool isLeftClick = true;
    Engine::Ref<Engine::TweenPosition> mTweenPosition2, mTweenPosition3;
    Engine::Ref<Engine::UIPlayTween> mPlayTween2, mPlayTween3;
};

} // namespace Vek::Module::Triones
