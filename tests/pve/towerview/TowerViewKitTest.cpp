// The tower windows' time-left line and row layouts.

#include "pve/towerview/TowerViewKit.h"

#include <gtest/gtest.h>

namespace Vek::Module {
namespace {

TEST(TowerViewKit, TheTimeLeftShowsDaysAClockOrTheClosedText) {
    const std::string left = "[-][d7bd70]" + Text(846) + "[-]";
    EXPECT_EQ(TowerTimeText(90000), "[11d311]1" + Text(259) + "1" + Text(513) + left) << "1 day and 1 hour";
    EXPECT_EQ(TowerTimeText(90001), "[11d311]1" + Text(259) + "2" + Text(513) + left) << "hours round up";
    EXPECT_EQ(TowerTimeText(3661), "[11d311]01:01:01" + left);
    EXPECT_EQ(TowerTimeText(0), "[d7bd70]" + Text(847) + "[-]");
}

TEST(TowerViewKit, RowsAreCentredWithTheirGaps) {
    const float cards[] = {CentredRowX(0, 3, 200, 40), CentredRowX(1, 3, 200, 40),
                           CentredRowX(2, 3, 200, 40)};
    EXPECT_FLOAT_EQ(cards[0], -240.f);
    EXPECT_FLOAT_EQ(cards[1], 0.f);
    EXPECT_FLOAT_EQ(cards[2], 240.f);
    EXPECT_FLOAT_EQ(RewardIconX(0, 72), -62.f);
    EXPECT_FLOAT_EQ(RewardIconX(4, 72), 258.f);
}

} // namespace
} // namespace Vek::Module
