// The card carousel: a drag follows the finger, a release completes the turn or snaps
// back, and every completed turn moves the slots once and says so once.

#include "activities/shop/events/WorshipCarousel.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vek::Module::Worship {
namespace {

class WorshipCarouselTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& h = carousel.hooks;
        h.place = [this](std::size_t card, const WorshipCarousel::Placement& p) {
            placed.push_back({card, p});
            if (p.onDone) pendingDone.push_back(p.onDone);
        };
        h.setSlot = [this](std::size_t card, int slot) { slots[card] = slot; };
        h.maskFollows = [this](std::size_t card) { mask = card; };
        h.turned = [this] { ++turns; };
        carousel.Start(4);
        carousel.OnDragStarted();
    }
    // Drags through the offsets, each one a clipping move.
    void Drag(std::initializer_list<float> xs) {
        for (float x : xs) carousel.OnClipMove(x);
    }
    std::vector<WorshipCarousel::Placement> LastRound() const {
        std::vector<WorshipCarousel::Placement> round;
        for (std::size_t i = placed.size() - 4; i < placed.size(); ++i) round.push_back(placed[i].second);
        return round;
    }

    WorshipCarousel carousel;
    std::vector<std::pair<std::size_t, WorshipCarousel::Placement>> placed;
    std::vector<std::function<void()>> pendingDone;
    std::array<int, 4> slots{-1, -1, -1, -1};
    std::size_t mask = 99;
    int turns = 0;
};

TEST_F(WorshipCarouselTest, HalfADragLeftAndReleaseTurnsOnce) {
    EXPECT_EQ(slots, (std::array<int, 4>{0, 1, 2, 3}));
    Drag({-60, -120, -180});
    EXPECT_FLOAT_EQ(carousel.inst(), 0.5f);
    // The right card is half way to the front, following with 0.2 s tweens.
    const auto followed = LastRound();
    EXPECT_FLOAT_EQ(followed[3].cardPos.x, 111.5f);
    EXPECT_FLOAT_EQ(followed[3].seconds, 0.2f);
    EXPECT_EQ(mask, 3u);
    placed.clear();
    carousel.OnDragFinished();
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_FLOAT_EQ(placed[3].second.seconds, 0.3f);
    EXPECT_FLOAT_EQ(placed[3].second.cardPos.x, 0.f);
    EXPECT_TRUE(placed[3].second.fade);
    // Only the card leaving the last slot carries the completion.
    ASSERT_EQ(pendingDone.size(), 1u);
    EXPECT_EQ(turns, 0);
    pendingDone[0]();
    EXPECT_EQ(slots, (std::array<int, 4>{1, 2, 3, 0}));
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(mask, 3u);
}

TEST_F(WorshipCarouselTest, ASmallDragSnapsBack) {
    Drag({-30});
    EXPECT_FLOAT_EQ(carousel.inst(), 0.1f);
    placed.clear();
    carousel.OnDragFinished();
    ASSERT_EQ(placed.size(), 4u);
    for (const auto& [card, p] : placed) {
        EXPECT_FLOAT_EQ(p.seconds, 0.1f);
        EXPECT_EQ(p.depthOffset, WorshipCarousel::nomalDepths[card]);
    }
    EXPECT_TRUE(pendingDone.empty());
    EXPECT_EQ(slots, (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(turns, 0);
}

TEST_F(WorshipCarouselTest, PastOneWidthTurnsDuringTheDragAndBackUndoesIt) {
    Drag({-200, -361, -420});
    EXPECT_EQ(turns, 1);
    EXPECT_TRUE(carousel.isEnd());
    EXPECT_EQ(slots, (std::array<int, 4>{1, 2, 3, 0}));
    // Back toward 0: the cards move back with a right turn, completed at 0.
    Drag({-180});
    EXPECT_FLOAT_EQ(carousel.inst(), 0.5f);
    Drag({0});
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(slots, (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(mask, 0u);
}

TEST_F(WorshipCarouselTest, ADragKeepsItsFirstDirection) {
    Drag({72, 144});
    const float rightward = LastRound()[1].cardPos.x; // the left card moving to the front
    EXPECT_GT(rightward, -223.f);
    Drag({72});
    // Still a right-turn placement, at a smaller fraction: the left card moves back.
    EXPECT_LT(LastRound()[1].cardPos.x, rightward);
    EXPECT_EQ(LastRound()[1].depthOffset, WorshipCarousel::rightDepths[1]);
    Drag({0});
    EXPECT_EQ(turns, 0);
    EXPECT_EQ(slots, (std::array<int, 4>{0, 1, 2, 3}));
}

TEST_F(WorshipCarouselTest, MovesWhileStoppedAreIgnored) {
    carousel.OnStoppedMoving();
    Drag({-180});
    EXPECT_TRUE(placed.empty());
    carousel.OnDragStarted();
    Drag({-180});
    EXPECT_EQ(placed.size(), 4u);
}

} // namespace
} // namespace Vek::Module::Worship
