#pragma once
// The dragon hunt's board: the card slots in board order, the face materials, a blocker
// that keeps touches off the cards while something plays, and the sign effects. It deals
// the board (at once, or with every card re-dealt after its own short wait), plays a
// flip (an ordinary card flips and its reward pops up over the slot; the dragon comes to
// the front and hands over to the showcase) and sends the dragon back to its slot.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Vector.h"
#include "pve/campaign/DungeonRules.h"
#include "pve/dragonhunt/DragonHuntModel.h"
#include "pve/dragonhuntview/DragonHuntCard.h"
#include "ui/framework/MView.h"

#include <functional>
#include <random>
#include <vector>

namespace Vek::Module::DragonHunt {

class DragonPopText;

// One slot of the board: its card object, where its reward pops up, and the card of the
// board it holds. A touch counts once in 0.7 seconds.
class DragonUICard : public Engine::CloneableComponent<DragonUICard, UI::MView> {
public:
    static constexpr float kTouchInterval = 0.7f;
    static constexpr float kPopDelay = 1.4f, kPopStay = 1.f;

    DragonUICard() = default;
    DragonUICard(const DragonUICard& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "DragonUICard"; }

    DragonHuntCardVO* vo = nullptr;
    Engine::Vector3 originPoint{};
    Engine::Vector3 originRotation{};

    DragonHuntCard* card() const;
    Engine::GameObject* cardObject() const;
    Engine::Vector3 uiPopUpPoint() const;
    // Takes a card of the board: remembers where the card object rests and shows its face.
    void SetCard(DragonHuntCardVO* card, const std::vector<FaceMaterial>& materials);
    void SetFace(const DragonHuntCardVO& card, const std::vector<FaceMaterial>& materials);
    void OnClick();
    // The card's first reward over the slot, 1.4 s from now, for a second.
    void ShowPop();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine PopRoutine();

    Dungeon::PressGate lastClickTime{kTouchInterval};
    Engine::Ref<Engine::GameObject> popText;
    Engine::RoutineHandle pop_;
};

class DragonCardPanel : public Engine::CloneableComponent<DragonCardPanel, UI::MView> {
public:
    static constexpr float delTimer = 0.25f, delDownTimer = 0.2f;
    // The dragon card's place at the front, in the panel's space.
    static constexpr Engine::Vector3 moveVec{1.5f, 60.f, -300.f};
    static constexpr float kDealBlock = 0.5f, kDealWaitMin = 0.1f, kDealWaitMax = 0.5f;
    static constexpr float kFlipBlock = 0.4f, kBackBlock = 0.5f, kRedealWait = 1.f;
    static constexpr float kSignFade = 0.5f, kSignBlock = 2.f, kSignFly = 2.42f;
    static constexpr int kNoFlipsMessage = 1311;

    DragonCardPanel() = default;
    DragonCardPanel(const DragonCardPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "DragonCardPanel"; }

    // Cards dealt in the current animated deal.
    int refreshIndex = 0;
    // A flip has been played on this board since it was last shown.
    bool isAnimator = false;
    bool isrefresh = false;
    DragonUICard* openCard = nullptr;
    // Run whenever the blocker closes.
    struct Complete {
        int id = 0;
        std::function<void()> call;
    };
    std::vector<Complete> animatorComplete;

    const std::vector<DragonUICard*>& cards() const { return cards_; }
    const std::vector<FaceMaterial>& materialList() const { return materialList_; }

    void InitPanel(bool animate);
    // An unrequested refresh during an animation: once the blocker closes, a second more
    // of blocking, then the animated deal and `counters`.
    void RedealAfterAnimation(std::function<void()> counters);
    void ShowBox();
    void CloseBox();
    bool BoxShown() const;
    void StopListening();

protected:
    void Awake() override;
    void OnDestroy() override;
    // Also run when the panel is disabled: a hidden board follows no card signal until it is
    // shown again.
    void RemoveListeners() override;

private:
    void Listen();
    void OnCardClick(DragonUICard* slot);
    void OnOpenCard(DragonHuntCardVO* card, bool dragon);
    void OnPopTips(DragonHuntCardVO* card);
    void OnShowCardClose(DragonHuntCardVO* card);
    void OnSignOpenIcon();
    void OnSignClose();
    DragonUICard* SlotOf(int index) const;
    void Later(float seconds, std::function<void()> call);
    // Moves the card object from `from` to `to` in `seconds`, then runs `done`.
    // `moveVec` in the space of the slot's card object.
    Engine::Vector3 Front(const DragonUICard& slot) const;
    void MoveCard(DragonUICard& slot, Engine::Vector3 from, Engine::Vector3 to, float seconds,
                  std::function<void()> done);

    std::vector<DragonUICard*> cards_;
    std::vector<FaceMaterial> materialList_;
    std::vector<Engine::Subscription> listeners_;
    std::minstd_rand random_{20};
    int completeIds_ = 0;
};

} // namespace Vek::Module::DragonHunt
