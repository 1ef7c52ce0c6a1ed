#pragma once
// The trial's map window (menu 61): one level of the current layer as a scene with
// the boss facing the player's heroes, the level plate with the stars, the reward
// strip, the reset, sweep, rank and award buttons and the layer buttons. Before a
// fight the reinforcement panel picks the reinforcement; the heroes march to the boss
// and the fight request goes out. After a victory the gates open and the heroes march
// out, the reward list comes first when the victory brought rewards, and the next
// level's boss comes into view. Input is blocked while the heroes move.

#include "engine/ui/Color.h"
#include "pve/trialview/TrialRules.h"
#include "ui/framework/Window.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Core::PB {
class TrialConfig;
}

namespace Vek::Module::Trial {

class TrialEliteBtn;
class TrialView;

// Connects the window to the trial's view signals; none reaches a window that is gone.
class TrialMediator {
public:
    explicit TrialMediator(TrialView& view);
    ~TrialMediator();
    TrialMediator(const TrialMediator&) = delete;
    TrialMediator& operator=(const TrialMediator&) = delete;

private:
    std::vector<std::function<void()>> remove_;
};

// One slot of the reinforcement panel: the hero who leads the reinforcement, with its
// head, frame, name and troop kind, tinted and checked while it is the chosen one.
class TrialReinforceItem {
public:
    // The slot's picture and frame take this tint while it is the selected one.
    static constexpr Engine::Color enableTint{1.f, 0.86f, 0.45f, 1.f};

    void Bind(Engine::GameObject* slot, Engine::Component* owner);
    void UpdateView(int id);
    void IsSelect(bool value);
    bool IsSelect() const { return isSelect; }
    Engine::GameObject* Object() const { return object_; }

    int reinforceId = 0;
    // The slot's press; the panel binds it to its choice.
    std::function<void()> OnClickReinforce;

private:
    Engine::GameObject* object_ = nullptr;
    Engine::GameObject* headIcon = nullptr;
    Engine::GameObject* headBack = nullptr;
    Engine::GameObject* checkFrame = nullptr;
    bool isSelect = false;
};

// The reinforcement panel of the map: one slot per offered reinforcement, shown as
// the hero who leads it; the confirmed slot's id becomes the battle's optional data.
class TrialReinforce {
public:
    static constexpr std::size_t kSlots = 3;
    static constexpr int kFightText = 215, kRangeTypesConst = 13, kHeroTypesConst = 1;

    void Bind(Engine::GameObject* panel, Engine::Component* owner);
    void UpdateView(const Core::PB::TrialConfig& row);
    void ClickReinforce(std::size_t slot);
    void ClickConfirm();
    void CloseView();
    std::function<void(int id)> OnReinforceSelect;

    int ReinforceId(std::size_t slot) const { return reinforces[slot].reinforceId; }
    bool IsSelect(std::size_t slot) const { return reinforces[slot].IsSelect(); }

private:
    Engine::GameObject* panel_ = nullptr;
    std::array<TrialReinforceItem, kSlots> reinforces{};
    const Core::PB::TrialConfig* currentLevel_ = nullptr;
};

class TrialView : public Engine::CloneableComponent<TrialView, UI::Window> {
public:
    // The reward strip's icons: 60 x 60, a pitch of 70.
    static constexpr int kRewardIconSize = 60, kRewardPitch = 70;
    static constexpr int kMenuId = 61, kAwardMenu = 62, kRankMenu = 63, kRewardListMenu = 64;
    static constexpr int kPassedMessage = 162, kNoResetMessage = 163, kNoWipeMessage = 164,
                         kFirstLevelMessage = 165, kResetConfirmMessage = 166;
    static constexpr int kFinalNameText = 840;
    static constexpr float kFinalNameY = 160.f;
    static constexpr std::size_t kHeroSlots = 9;

    // How far each gate's picture slides (its material's "_texOffX" and "_texOffY") when
    // the gate stands fully open.
    Engine::Vector2 left_mask{0.52f, -0.10169491f};
    Engine::Vector2 right_mask{-0.83870965f, 0.11320755f};

    TrialView() = default;
    TrialView(const TrialView& other) : CloneableComponent(other) {}
    ~TrialView() override;
    std::string_view TypeName() const override { return "TrialView"; }

    void InitView();
    void StandBy();
    void Battling();
    void Passed();
    void Leave();
    void Entrance();
    void Retry() { StandBy(); }
    void MoveToNext();
    void ResetView();
    void OnRewardClose();
    void VipChange();

    void OnClickChallenge();
    void OnReinforceSelect(int id);
    void OnClickWipe();
    void OnClickReset();
    void OnClickRank();
    void OnClickReward();
    void OnClickQuit();
    void onClickElite(int index);
    // The normal trial's buttons and title back.
    void OnClickCommon();
    // Rebuilds the layer strip (a layer may have opened).
    void updateInitUpBtns() { initEliteBtns(); }
    const std::vector<TrialEliteBtn*>& EliteBtns() const { return eliteBtns_; }

    // The march of every hero from one table to another; the callback rides on the
    // first hero's tween, and runs at once when no hero marches. The answer is the
    // march's duration (0 without heroes).
    float TeamMoveTo(const CellPoints& from, const CellPoints& to, std::function<void()> callback,
                     float delay);
    void UpdateHeroes(int st);

    // The formation cell each shown avatar slot stands for, in slot order.
    const std::vector<int>& SlotCells() const { return slotCells_; }
    Engine::GameObject* HeroSlot(std::size_t i) const {
        return i < kHeroSlots ? heroSlots_[i].Get() : nullptr;
    }
    float GateOpening() const { return gate_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetLevel();
    void SetLevelText(const std::string& name, int stars, int level);
    // The plate's labels in a row, centred.
    void CentreLabels();
    // The plate comes back with its fade-in.
    void ShowPlate();
    // The button group beside the normal trial's own buttons, at its x for the layer.
    void PlaceGroup(float x);
    void ShowBoss(bool shown);
    // The boss's soldiers beside it; hidden ones forget their figures.
    void ShowTroop(bool shown);
    // The troop's figures again, their visibility kept.
    void RefreshTroop();
    // Every hero shown stops where it is and stands idle.
    void HeroesIdle();
    static void RestackSlots(std::span<const Engine::Ref<Engine::GameObject>> slots);
    void SetGates(float opening);
    void Block(bool on);
    void FadeScene(float from, float to, float seconds);
    void CheckPassday();
    void UpdateResetWidgets();
    void initEliteBtns();
    // The shown layer's button up, the others down, no trail effect.
    void setEliteBtns();
    Engine::Routine MoveToNextCoroutine();
    Engine::Routine MoveToNextCoroutine2();
    Engine::Routine ResetReEnter();
    Engine::Routine OpenGates();

    TrialReinforce reinforce_;
    // Held weakly: at teardown the slots may go before the window is disabled.
    std::array<Engine::Ref<Engine::GameObject>, kHeroSlots> heroSlots_{};
    std::vector<int> slotCells_;
    std::vector<Engine::GameObject*> rewardIcons_;
    std::vector<TrialEliteBtn*> eliteBtns_;
    int finalLevel_ = 400;
    // The boss shown: its avatar is made again only when the boss changes.
    int cacheEnemy_ = -1;
    float gate_ = 0.f;
    bool initialized_ = false;
    int eliteListener_ = 0;
    Engine::RoutineHandle march_;
};

} // namespace Vek::Module::Trial
