// The rank cells' badges and digits, the hall of champions' paging and the reward lists.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "items/core/ItemNum.h"
#include "pvp/arena/ContestHistoryPager.h"
#include "pvp/arena/ContestRankDigits.h"
#include "pvp/arena/LadderViewKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

// Digit 1 is narrow; every other sprite is 20 wide.
int Width(const std::string& sprite) { return sprite == "T_TrialRank_Number1" ? 10 : 20; }

// A badge is one sprite at x = -260, and digits are centred about that same x, so the badge of
// rank 2 and the single digit of rank 7 land on the same spot.
TEST(ContestRankCellsTest, TheFirstThreeHaveABadgeAndTheOthersCentredDigits) {
    const auto two = ContestRankDigits::Sprites(2, Width);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].name, "T_TrialRank_Rank2");
    EXPECT_EQ(two[0].x, -260);
    EXPECT_EQ(ContestRankDigits::Background(2), "T_TrialRank_Item2");
    EXPECT_EQ(ContestRankDigits::Background(7), "T_TrialRank_Item");

    // One digit 20 wide starts with its right edge at 10 and is centred at 10 - 10 = 0, which
    // leaves just the -260.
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
    // Each x is the digit's right edge less half its width less 260, and the edge then moves left
    // by the full width: 25, 25 - 20 = 5, 5 - 20 = -15. The narrow 1 takes off 5 instead of 10, so
    // one width used for all digits would fail here.
    EXPECT_EQ(hundred[0].x, 25 - 10 - 260);
    EXPECT_EQ(hundred[1].x, 5 - 10 - 260);
    EXPECT_EQ(hundred[2].x, -15 - 5 - 260);
}

TEST(ContestRankCellsTest, ARewardListShowsOneCellPerItemAndHidesTheRest) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* window = Engine::GameObject::Create("window");
    Engine::GameObject* list = Engine::GameObject::Create("rewards", window);
    for (int i = 0; i < 3; ++i) Engine::GameObject::Create("item" + std::to_string(i), list);
    // Reads the flags in child order; the vector's length also shows that SetItems neither added
    // nor removed a cell.
    const auto shown = [list] {
        std::vector<bool> flags;
        for (Engine::GameObject* cell : list->Children()) flags.push_back(cell->ActiveSelf());
        return flags;
    };
    LadderView::SetItems(window, "rewards",
                         {Inventory::ItemNum::Create(20005, 3), Inventory::ItemNum::Create(1, 1)});
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    // More items than cells: the cells there are show the first ones.
    std::vector<Inventory::ItemNum> many(5, Inventory::ItemNum::Create(7, 1));
    LadderView::SetItems(window, "rewards", many);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    // Follows the full list, so all three cells have to be switched off: an empty list still does
    // work.
    LadderView::SetItems(window, "rewards", {});
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    // No child has this name, and the call has to return without one.
    LadderView::SetItems(window, "missing", many);
}

// index is the first of three entries on screen, so with 5 entries it runs from 0 to 5 - 3 = 2,
// and the left and right flags tell whether a move that way is left.
TEST(ContestRankCellsTest, TheHallShowsTheLastThreeFirstAndMovesByOne) {
    ContestHistoryPager pager;
    pager.Refresh(5);
    EXPECT_EQ(pager.index(), 2) << "entries 2-4 first";
    EXPECT_TRUE(pager.left());
    EXPECT_FALSE(pager.right());
    pager.ToLeft(5);
    EXPECT_EQ(pager.index(), 1);
    EXPECT_TRUE(pager.right());
    // From index 1 the first press reaches 2 and the second meets the end.
    pager.ToRight(5);
    pager.ToRight(5);
    EXPECT_EQ(pager.index(), 2) << "a press right at the end changes nothing";
    // Three entries exactly fill the page: 3 - 3 = 0 is both the first and the last index, so
    // neither direction is open.
    ContestHistoryPager three;
    three.Refresh(3);
    EXPECT_EQ(three.index(), 0);
    EXPECT_FALSE(three.left());
    EXPECT_FALSE(three.right());
}

} // namespace
} // namespace Vek::Module::NationWar
