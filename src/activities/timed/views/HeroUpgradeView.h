#pragma once
// The hero poll body (body kind 22): three hero cards under "cardParent" (from the hidden
// "cardTemplate"); while the poll runs the player votes for one, once it has ended the
// winner stands in the middle and the others are greyed.

#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Vek::Module::Activity {

// The hero index shown at each card position: in order while the poll runs; once it has
// ended the winner takes the middle and the hero it displaced takes its place.
std::vector<int> PollCardOrder(int heroes, bool ended, int winner);

// One card: "nameLabel", "card", "popularity", "supportBtn", "voted", "effect"; its
// Animation plays "polledani" when the player's vote lands on it.
class HeroUpgradeCardCell : public Engine::CloneableComponent<HeroUpgradeCardCell> {
public:
    static constexpr const char* kVotedClip = "polledani";
    static constexpr const char* kEffectPath = "effect";
    // The frame that lights the winner's card once the poll has ended.
    static constexpr const char* kHighlightPath = "highlight";

    int index = -1;
    int _cardState = 0; // 0 not voted, 1 voted for this hero, 2 voted for another

    void setData(int heroIndex);
    void setBtnState(int isAni);
    void updatePopularity(int points);
    void onClickSupport();
    std::string_view TypeName() const override { return "HeroUpgradeCardCell"; }

protected:
    void Awake() override;

private:
    void PlayVoted();
};

class HeroUpgradeView : public Engine::CloneableComponent<HeroUpgradeView> {
public:
    static constexpr float kCardX = -100.f, kCardStep = 190.f, kCardY = -70.f;
    static constexpr float kRewardDelay = 0.6f;

    OpenActPtr actVO;

    void setData(OpenActPtr act, bool isCreate);
    void updateCards(int isAni);
    const std::vector<HeroUpgradeCardCell*>& Cards() const { return cards_; }
    std::string_view TypeName() const override { return "HeroUpgradeView"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<HeroUpgradeCardCell*> cards_;
    std::optional<Engine::ListenerId> listener_;
};

} // namespace Vek::Module::Activity
