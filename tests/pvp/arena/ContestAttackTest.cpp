// The opponent tip's attack: the checks in their order, each case one step from the
// state before it, and the team names inside and outside the three teams.

#include "pvp/arena/ContestAttack.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Step = ContestAttack::Step;

// Each row sets up a fresh ContestModel and one target, asks ContestAttack::Decide for a verdict
// and compares its step and message id, with the row's text naming the case that failed. No state
// passes from row to row, so rows can be added or moved freely. The second test checks the edges
// of the team name lookup.
TEST(ContestAttackTest, TheChecksRunInTheirOrder) {
    struct Case {
        const char* what;
        int state, battleCD, myRank, count, buyCount;
        std::uint64_t targetRank;
        Step step;
        int sysmsg;
    };
    const Case cases[] = {
        {"challenges closed, even while cooling down", 4, 30, 5, 3, 0, 50, Step::Refuse, 457},
        {"cooling down", 2, 30, 5, 3, 0, 50, Step::Refuse, 454},
        {"rank 21 on the holder of rank 3", 2, 0, 21, 3, 0, 3, Step::Refuse, 455},
        {"rank 20 on the holder of rank 3", 2, 0, 20, 3, 0, 3, Step::Challenge, 0},
        {"rank 21 on the holder of rank 4", 2, 0, 21, 3, 0, 4, Step::Challenge, 0},
        {"the preliminary has no reach rule", 1, 0, 21, 3, 0, 1, Step::Challenge, 0},
        {"no challenge left, purchases used up", 2, 0, 5, 0, 10, 50, Step::Refuse, 460},
        {"no challenge left, one to buy", 2, 0, 5, 0, 9, 50, Step::BuyThenChallenge, 453},
    };
    for (const Case& c : cases) {
        ContestModel model;
        // State 2 selects type 1, whose purchase cap is this field: 10 bought meets the cap and
        // gives 460, 9 leaves one to buy and gives 453.
        model.battleLimit1 = 10;
        model.state(c.state);
        model.battleCD = c.battleCD;
        model.myRank = c.myRank;
        model.count = c.count;
        model.buyCount = c.buyCount;
        CommonUI::CommonPlayer target;
        // params1 carries the target's rank, which the reach rule weighs against myRank.
        target.params1 = c.targetRank;
        const ContestAttack attack = ContestAttack::Decide(model, target);
        EXPECT_EQ(attack.step, c.step) << c.what;
        EXPECT_EQ(attack.sysmsg, c.sysmsg) << c.what;
    }
}

TEST(ContestAttackTest, ATeamOutsideTheThreeHasNoName) {
    // -1 and 3 are the nearest indexes outside the valid 0 to 2.
    EXPECT_TRUE(ContestModel::TeamName(-1).empty());
    EXPECT_TRUE(ContestModel::TeamName(3).empty());
    EXPECT_EQ(ContestModel::TeamName(2), ContestModel::TEAM_NAMES()[2]);
}

} // namespace
} // namespace Vek::Module::NationWar
