#pragma once
// The turning of the worship cards: four slots (front, left, back, right); a drag of
// one card width (361) turns the carousel one slot, the cards following the finger on
// the way; a release completes the turn with a short animation or snaps the cards
// back. The carousel only decides where each card goes; the view moves them.

#include "engine/scene/Vector.h"

#include <array>
#include <cstddef>
#include <functional>

namespace Vek::Module::Worship {

class WorshipCarousel {
public:
    static constexpr std::size_t kSlots = 4;
    static constexpr float kCardWidth = 361.f;
    static constexpr float kFollowSeconds = 0.2f, kTurnSeconds = 0.3f, kResetSeconds = 0.1f;
    static constexpr std::array<float, kSlots> alphav{1.f, 0.8f, 0.6f, 0.8f};
    static constexpr std::array<int, kSlots> initDepths{9, 6, 3, 6}, nomalDepths{40, 30, 10, 20},
        leftDepths{30, 10, 20, 40}, rightDepths{30, 40, 20, 10};

    // Where a card goes: its slot's depth offset, then a move and scale over `seconds`;
    // its alpha is set at once, or faded over `seconds` with `fade`. `onDone` (rarely set)
    // runs when the move has finished.
    struct Placement {
        Engine::Vector3 cardPos, cardSca;
        float alpha = 1.f;
        bool fade = false;
        int depthOffset = 0;
        float seconds = 0.f;
        std::function<void()> onDone;
    };
    struct Hooks {
        std::function<void(std::size_t card, const Placement&)> place;
        std::function<void(std::size_t card, int slot)> setSlot;
        // The mask keeps to the depth of this card's root widget.
        std::function<void(std::size_t card)> maskFollows;
        std::function<void()> turned;
    };
    Hooks hooks;

    // Card i in slot i.
    void Start(std::size_t cards);
    void OnClipMove(float scrollX);
    void OnDragStarted() { stopDrag_ = false; }
    void OnDragFinished();
    void OnStoppedMoving();

    int SlotOf(std::size_t card) const { return slots_[card]; }
    float inst() const { return inst_; }
    bool isEnd() const { return isEnd_; }
    bool stopDrag() const { return stopDrag_; }

private:
    enum Lock { None = 0, Right = 1, Left = 2 };
    void PlaceLeft(float f);
    void PlaceRight(float f);
    void AnimateTurn(bool left);
    void CompleteTurn(bool left);
    void Reset();
    static int Target(int slot, bool left);

    std::array<int, kSlots> slots_{0, 1, 2, 3};
    std::size_t cards_ = 0;
    float inst_ = 0, lastPt_ = 0, endPt_ = 0;
    int stateA_ = None, stateB_ = None;
    bool isEnd_ = false, stopDrag_ = true;
};

} // namespace Vek::Module::Worship
