/*
 * Turns horizontal scroll offsets into positions, scales, depths and alphas for up to four cards,
 * and keeps track of the slot each card is in. Start must come first, and clip moves count only
 * between OnDragStarted and the release. During a drag PlaceLeft or PlaceRight blends the cards
 * towards the next slot; a release either animates the rest or resets. Both ways of finishing a
 * turn meet in CompleteTurn, the one place where `slots_` changes after Start. Results leave
 * through the optional hooks.
 */
#include "activities/shop/events/WorshipCarousel.h"

#include "activities/shop/events/WorshipManager.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Worship {
namespace {

using Engine::Vector3;

Vector3 Pos(int slot) {
    const auto& p = WorshipManager::posV[static_cast<std::size_t>(slot)];
    return {p[0], p[1], p[2]};
}
Vector3 Scale(int slot) {
    const auto& s = WorshipManager::scaV[static_cast<std::size_t>(slot)];
    return {s[0], s[1], s[2]};
}
Vector3 Lerp(Vector3 a, Vector3 b, float f) {
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}
// What a side card grows by on its way to the front.
constexpr Vector3 kGrowth{0.2f, 0.18f, 0.2f};

} // namespace

// Left moves a card one slot up, 3 wrapping to 0; right moves it one down. The right case adds 3
// instead of subtracting 1 so that slot 0 gives 3 and not -1.
int WorshipCarousel::Target(int slot, bool left) {
    return left ? (slot + 1) % static_cast<int>(kSlots)
                : (slot + static_cast<int>(kSlots) - 1) % static_cast<int>(kSlots);
}

void WorshipCarousel::Start(std::size_t cards) {
    cards_ = std::min(cards, kSlots);
    for (std::size_t i = 0; i < cards_; ++i) {
        slots_[i] = static_cast<int>(i);
        if (hooks.setSlot) hooks.setSlot(i, slots_[i]);
    }
    if (cards_ > 0 && hooks.maskFollows) hooks.maskFollows(0);
    inst_ = lastPt_ = endPt_ = 0;
    stateA_ = stateB_ = None;
    isEnd_ = false;
    stopDrag_ = true;
}

void WorshipCarousel::OnClipMove(float scrollX) {
    if (stopDrag_ || cards_ == 0) return;
    // Rounded to one decimal, ties to even (the default rounding mode).
    const float baseValue = std::nearbyint(scrollX / kCardWidth * 10.f) / 10.f;
    // An offset of -90 gives -0.249, rounded to -0.2, so the progress is 0.2. The steps of a tenth
    // let the tests for exactly 0 and 1 below succeed.
    inst_ = std::min(1.f, std::fabs(baseValue));
    const float currentPt = std::clamp(baseValue, -1.f, 1.f);
    const float dir = currentPt - lastPt_;
    // Keeps the last real change for OnDragFinished, where its sign picks the way a release turns.
    if (currentPt != lastPt_) endPt_ = dir;
    lastPt_ = currentPt;
    if (dir == 0) return;
    // After a full turn the cards already sit in their new slots while the scroll offset is still
    // one card width away. Going back from -1 to -0.8 therefore counts as progress 0.2 of a turn
    // to the right.
    if (isEnd_) inst_ = 1.f - inst_;
    int& lock = isEnd_ ? stateB_ : stateA_;
    // A drag keeps the direction it started in until its turn completes or comes back to 0.
    if (dir < 0) {
        if (lock == Right) {
            PlaceRight(inst_);
        } else {
            lock = Left;
            PlaceLeft(inst_);
        }
    } else {
        if (lock == Left) {
            PlaceLeft(inst_);
        } else {
            lock = Right;
            PlaceRight(inst_);
        }
    }
    if (inst_ == 1.f) {
        isEnd_ = !isEnd_;
        stateA_ = stateB_ = None;
    } else if (inst_ == 0.f) {
        stateA_ = stateB_ = None;
    }
}

void WorshipCarousel::PlaceLeft(float f) {
    for (std::size_t card = 0; card < cards_; ++card) {
        const int s = slots_[card];
        Placement p;
        p.depthOffset = leftDepths[static_cast<std::size_t>(s)];
        p.cardPos = Lerp(Pos(s), Pos(Target(s, true)), f);
        if (s == 3)
            p.cardSca = Scale(3) + kGrowth * f;
        else if (s == 0)
            p.cardSca = Scale(0) - kGrowth * f;
        else
            p.cardSca = Scale(s);
        p.seconds = kFollowSeconds;
        // Reaches the target slot's alpha at f = 1: slot 0 goes from 1 to 0.8, slot 3 from 0.8 to
        // 1.
        p.alpha = alphav[static_cast<std::size_t>(s)] + (s <= 1 ? -0.2f : 0.2f) * f;
        if (hooks.place) hooks.place(card, p);
        // The mask joins the card coming to the front, after its placement has set the new depth.
        if (s == 3 && hooks.maskFollows) hooks.maskFollows(card);
    }
    if (f == 1.f)
        CompleteTurn(true);
    else if (f == 0.f)
        Reset();
}

void WorshipCarousel::PlaceRight(float f) {
    for (std::size_t card = 0; card < cards_; ++card) {
        const int s = slots_[card];
        Placement p;
        p.depthOffset = rightDepths[static_cast<std::size_t>(s)];
        p.cardPos = Lerp(Pos(s), Pos(Target(s, false)), f);
        if (s == 1)
            p.cardSca = Scale(1) + kGrowth * f;
        else if (s == 0)
            p.cardSca = Scale(0) - kGrowth * f;
        else
            p.cardSca = Scale(s);
        p.seconds = kFollowSeconds;
        p.alpha = alphav[static_cast<std::size_t>(s)] + (s == 1 || s == 2 ? 0.2f : -0.2f) * f;
        if (hooks.place) hooks.place(card, p);
        if (s == 1 && hooks.maskFollows) hooks.maskFollows(card);
    }
    if (f == 1.f)
        CompleteTurn(false);
    else if (f == 0.f)
        Reset();
}

void WorshipCarousel::OnDragFinished() {
    stopDrag_ = true;
    // A progress of 1 was already completed by the clip move and 0 needs no correction, so both
    // are left out here.
    if (inst_ > 0.1f && inst_ < 1.f) {
        if (endPt_ == 0)
            Reset();
        else
            AnimateTurn(endPt_ < 0);
    } else if (inst_ > 0.f && inst_ <= 0.1f) {
        Reset();
    }
}

// Cards glide from wherever the drag left them straight to their target slots; `slots_` changes
// only when the move has finished.
void WorshipCarousel::AnimateTurn(bool left) {
    for (std::size_t card = 0; card < cards_; ++card) {
        const int s = slots_[card];
        const int t = Target(s, left);
        Placement p;
        p.depthOffset = (left ? leftDepths : rightDepths)[static_cast<std::size_t>(s)];
        p.cardPos = Pos(t);
        p.cardSca = Scale(t);
        p.alpha = alphav[static_cast<std::size_t>(t)];
        p.fade = true;
        p.seconds = kTurnSeconds;
        // One card's move carries the completion: the one leaving the last slot.
        if (s == 3) p.onDone = [this, left] { CompleteTurn(left); };
        if (hooks.place) hooks.place(card, p);
    }
}

void WorshipCarousel::CompleteTurn(bool left) {
    for (std::size_t card = 0; card < cards_; ++card) {
        slots_[card] = Target(slots_[card], left);
        if (hooks.setSlot) hooks.setSlot(card, slots_[card]);
    }
    // Reset reads `slots_`, so it has to follow the loop; the cards get the resting placements of
    // their new slots before `turned` is announced.
    Reset();
    if (hooks.turned) hooks.turned();
}

void WorshipCarousel::Reset() {
    for (std::size_t card = 0; card < cards_; ++card) {
        const int s = slots_[card];
        Placement p;
        p.depthOffset = nomalDepths[static_cast<std::size_t>(s)];
        p.cardPos = Pos(s);
        p.cardSca = Scale(s);
        p.alpha = alphav[static_cast<std::size_t>(s)];
        p.seconds = kResetSeconds;
        if (hooks.place) hooks.place(card, p);
        if (s == 0 && hooks.maskFollows) hooks.maskFollows(card);
    }
}

void WorshipCarousel::OnStoppedMoving() {
    stateA_ = stateB_ = None;
    inst_ = lastPt_ = 0;
    isEnd_ = false;
    stopDrag_ = true;
}

} // namespace Vek::Module::Worship
