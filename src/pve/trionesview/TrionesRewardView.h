#pragma once
// The triones pass-reward window (menu 186), opened with a tier's index: that tier's pass
// reward with its claim state (claimable once the tier's five bosses are beaten, marked
// once claimed); arrows page through the tiers, locked while a page turns; the claim
// button asks the server for the reward.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

namespace Vek::Module::Triones {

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

    int tierId() const { return tierId_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Turn(int by);

    int tierId_ = 0;
    int rewardmax_ = 0;
    bool isArrowEnable_ = true;
    Engine::Subscription rewardListener_;
};

} // namespace Vek::Module::Triones
