// What the firework windows show of the model's state: a fort's marks by layer and
// status, and a reward stage's count, claimable and claimed marks.

#include "activities/shop/fireworkview/FireworkRankView.h"
#include "activities/shop/fireworkview/FireworkView.h"

#include <gtest/gtest.h>

namespace Vek::Module::Firework {
namespace {

TEST(FireworkMarksTest, AFortShowsTheMarksOfItsStatusExceptInLayerZero) {
    const struct {
        int layer, status;
        bool visible, available, beaten;
    } cases[] = {
        {0, Complete, false, false, false}, {1, Invisible, false, false, false},
        {1, Visible, true, false, false},   {1, Available, true, true, false},
        {2, Complete, true, false, true},   {2, 7, false, false, false},
    };
    for (const auto& c : cases) {
        const FortMarks marks = MarksOf(c.layer, c.status);
        EXPECT_EQ(marks.visible, c.visible) << c.layer << "/" << c.status;
        EXPECT_EQ(marks.available, c.available) << c.layer << "/" << c.status;
        EXPECT_EQ(marks.beaten, c.beaten) << c.layer << "/" << c.status;
    }
}

TEST(FireworkMarksTest, AStageCountsPassersUpToItsThresholdUntilClaimed) {
    const struct {
        int passers, threshold;
        bool claimed;
        const char* count;
        bool countShown, received, avail;
    } cases[] = {
        {2, 3, false, "2/3", true, false, false},
        {3, 3, false, "3/3", true, false, true},
        {9, 5, false, "5/5", true, false, true},
        {9, 5, true, "", false, true, false},
    };
    for (const auto& c : cases) {
        const StageIconState state = StageIcon(c.passers, c.threshold, c.claimed);
        EXPECT_EQ(state.count, c.count);
        EXPECT_EQ(state.countShown, c.countShown) << c.count;
        EXPECT_EQ(state.received, c.received) << c.count;
        EXPECT_EQ(state.avail, c.avail) << c.count;
    }
}

} // namespace
} // namespace Vek::Module::Firework
