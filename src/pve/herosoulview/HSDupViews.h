#pragma once
// The hero-soul boss windows: the boss window (menu 140) with the boss's stage and name,
// the player's rank and damage, the ranking of at least four rows and the attack button
// (a label instead once attacked today), and the battle reward window (menu 142) whose
// damage bar fills in one second and whose loot comes in after it. The boss window asks
// for the info on every show and redraws on every info while shown; a battle just
// fought brings its reward window up over it.

#include "battle/core/record/BattleVO.h"
#include "battle/view/UIAvatar.h"
#include "core/Hook.h"
#include "pve/herosoul/HSDupModel.h"
#include "pve/herosoulview/HSDupRules.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <functional>
#include <optional>
#include <string>

namespace Vek::Engine {
class TweenPosition;
}

namespace Vek::Module::Inventory {
class ItemGetForePlay;
}

namespace Vek::Module::HeroSoulDup {

// Set by the application's wiring; tests set their own.
struct HSDupViewPorts {
    Core::Hook<std::string(int heroId)> heroName{"HSDupViewPorts.heroName"};
    // The name of the player's own hero of the id; none when the player does not own it.
    Core::Hook<std::optional<std::string>(int heroId)> ownedHeroName{"HSDupViewPorts.ownedHeroName"};
    static HSDupViewPorts& Current();
};

class HSDupItem : public Engine::CloneableComponent<HSDupItem, UI::MView> {
public:
    HSDupItem() = default;
    HSDupItem(const HSDupItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HSDupItem"; }

    // Without a player the row stays empty.
    void UpdataCell(CommonUI::CommonPlayer* player, int rank);
    void UpdataRank(int rank);
};

class HSDupView : public Engine::CloneableComponent<HSDupView, UI::Window> {
public:
    static constexpr int kMenuId = 140, kNotRankedText = 119, kStageText = 530, kMinRows = 4, kFadedRows = 4;
    static constexpr float kRowTop = -40.f, kRowStep = 75.f;

    HSDupView() = default;
    HSDupView(const HSDupView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HSDupView"; }

    void HerSoulDupCompelet();
    void UpdataRankList();
    void ChallengeBossClick();
    void CheckRewardClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEventShow();
    void OnEventHide();

    // The boss and the player's standing of the last info drawn.
    std::optional<HSDupBossData> bossData;
    int completion_ = 0;
    Engine::Ref<CommonUI::UIAvatar> bossAvatar_;
};

// One reward row: the condition (damage or rank) and the reward's count at the server's
// current age.
class HSDRewardCell : public Engine::CloneableComponent<HSDRewardCell, UI::MView> {
public:
    static constexpr int kHartText = 532, kRankText = 533;

    HSDRewardCell() = default;
    HSDRewardCell(const HSDRewardCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HSDRewardCell"; }

    // `index` 0 for a damage reward, any other for a rank reward.
    void UpdataCell(const HSDRewardConfig* row, int index);
};

// The reward list (menu 141): the damage rewards on the left, the rank rewards on the right.
class HSDRewardListView : public Engine::CloneableComponent<HSDRewardListView, UI::Window> {
public:
    static constexpr int kMenuId = 141;
    static constexpr float kRowTop = -56.f, kRowStep = 112.f;

    HSDRewardListView() = default;
    HSDRewardListView(const HSDRewardListView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HSDRewardListView"; }

    void UpdataList();

protected:
    void Awake() override;

private:
    void OnEventShow();
};

class HSDRewardView : public Engine::CloneableComponent<HSDRewardView, UI::Window>, public IHSDRewardView {
public:
    static constexpr int kMenuId = 142, kHartText = 531, kStageText = 530;
    static constexpr std::uint32_t kFillFrom = 1000; // 10 % of the boss

    HSDRewardView() = default;
    HSDRewardView(const HSDRewardView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HSDRewardView"; }

    void UpdataReward(const Battle::BattleVO& battle, const HSDupBossData& boss) override;
    void UpDataItem();
    float Bar() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetBar(float value);
    void ShowButton();

    // The battle shown and the boss with the player's standing.
    std::optional<Battle::BattleVO> vo;
    std::optional<HSDupBossData> bossData;
    Engine::Ref<Engine::TweenPosition> barTween;
    // The item-gain animation the loot plays before it comes into the list, when the
    // template has one.
    Engine::Ref<Inventory::ItemGetForePlay> forplay;
    HSDRewardFill fill_;
};

void RegisterHSDupTemplateComponents();

} // namespace Vek::Module::HeroSoulDup
