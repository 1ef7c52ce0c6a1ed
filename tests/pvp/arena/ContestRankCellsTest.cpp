// The rank cells' badges and digits, and the hall of champions' paging.

#include "pvp/arena/ContestHistoryPager.h"
#include "pvp/arena/ContestRankDigits.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

// Digit 1 is narrow; every other sprite is 20 wide.
int Width(const std::string& sprite) { return sprite == "T_TrialRank_Number1" ? 10 : 20; }

TEST(ContestRankCellsTest, TheFirstThreeHaveABadgeAndTheOthersCentredDigits) {
    const auto two = ContestRankDigits::Sprites(2, Width);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].name, "T_TrialRank_Rank2");
    EXPECT_EQ(two[0].x, -260);
    EXPECT_EQ(ContestRankDigits::Background(2), "T_TrialRank_Item2");
    EXPECT_EQ(ContestRankDigits::Background(7), "T_TrialRank_Item");

    const auto seven = ContestRankDigits::Sprites(7, Width);
    ASSERT_EQ(seven.size(), 1u);
    EXPECT_EQ(seven[0].name, "T_TrialRank_Number7");
    EXPECT_EQ(seven[0].x, -260);

    // 120: made as 0, 2, 1; W = 50, laid out leftwards from 25.
    const auto hundred = ContestRankDigits::Sprites(120, Width);
    ASSERT_EQ(hundred.size(), 3u);
    EXPECT_EQ(hundred[0].name, "T_TrialRank_Number0");
    EXPECT_EQ(hundred[1].name, "T_TrialRank_Number2");
    EXPECT_EQ(hundred[2].name, "T_TrialRank_Number1");
    EXPECT_EQ(hundred[0].x, 25 - 10 - 260);
    EXPECT_EQ(hundred[1].x, 5 - 10 - 260);
    EXPECT_EQ(hundred[2].x, -15 - 5 - 260);
}

TEST(ContestRankCellsTest, TheHallShowsTheLastThreeFirstAndMovesByOne) {
    ContestHistoryPager pager;
    pager.Refresh(5);
    EXPECT_EQ(pager.index(), 2) << "entries 2-4 first";
    EXPECT_TRUE(pager.left());
    EXPECT_FALSE(pager.right());
    pager.ToLeft(5);
    EXPECT_EQ(pager.index(), 1);
    EXPECT_TRUE(pager.right());
    pager.ToRight(5);
    pager.ToRight(5);
    EXPECT_EQ(pager.index(), 2) << "a press right at the end changes nothing";
    ContestHistoryPager three;
    three.Refresh(3);
    EXPECT_EQ(three.index(), 0);
    EXPECT_FALSE(three.left());
    EXPECT_FALSE(three.right());
}

} // namespace
} // namespace Vek::Module::NationWar
