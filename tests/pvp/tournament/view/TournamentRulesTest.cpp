// The windows' rules: the stage-1 score bar, the order of the purchase checks, the group
// badge, the tip's opponent type, colour and score line, and the stage-2 attack rule.

#include "pvp/tournament/view/TournamentRules.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Rules = TournamentRules;

class TournamentRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Rows read as id;text. The score-line cases get their "Rank:" and "Win:" prefixes from
        // these two, so a change here must be matched there.
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                               std::string("109;Rank:\n111;Win:\n"));
    }
};

// Half of the threshold fills half of 158, which is 79. 5 of 100 would be 7.9 and is raised to 18,
// while a value of 0 stays at 0 and does not get the minimum.
TEST_F(TournamentRulesTest, TheScoreBarIsAtLeast18WideAndEmptyWithoutAThreshold) {
    struct Case {
        std::uint32_t value, total;
        float width;
    } const cases[] = {{5, 100, 18.f}, {0, 100, 0.f}, {50, 100, 79.f}, {100, 100, 158.f}, {5, 0, 0.f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Rules::ScoreBarWidth(c.value, c.total, 158.f), c.width) << c.value << "/" << c.total;
}

TEST_F(TournamentRulesTest, PurchaseChecksRunInOrderAndTheLastPriceRepeats) {
    // The count already bought indexes the prices: 0 costs 20, 1 costs 50, and 2 runs past the end
    // and costs 50 again. Three bought reaches the limit.
    const std::vector<int> limit{3}, prices{20, 50};
    struct Case {
        const char* what;
        std::uint32_t bought, left, total;
        std::int64_t gold;
        int message;
        // Set only when the gold suffices; a refused purchase carries a message and no price.
        std::optional<int> price;
    } const cases[] = {
        {"limit before anything", 3, 5, 5, 0, 107, std::nullopt},
        {"nothing used", 0, 5, 5, 0, 461, std::nullopt},
        {"first price, too little gold", 0, 4, 5, 19, 1, std::nullopt},
        {"second price", 1, 4, 5, 999, 456, 50},
        {"past the list: the last price", 2, 4, 5, 999, 456, 50},
    };
    for (const Case& c : cases) {
        const auto purchase = Rules::CheckPurchase(c.bought, c.left, c.total, c.gold, limit, prices);
        // An assertion that stops the test, because the next lines dereference the result.
        ASSERT_TRUE(purchase) << c.what;
        EXPECT_EQ(purchase->message, c.message) << c.what;
        EXPECT_EQ(purchase->price, c.price) << c.what;
    }
    EXPECT_FALSE(Rules::CheckPurchase(0, 4, 5, 999, limit, {})) << "no prices: nothing happens";
    // With a limit of 0, even 0 bought has reached it, so the limit message wins over the price.
    EXPECT_EQ(Rules::CheckPurchase(0, 4, 5, 999, {}, prices)->message, 107) << "no limit reads as 0";
}

TEST_F(TournamentRulesTest, AGroupAboveTheTopShowsTheTopBadge) {
    EXPECT_EQ(Rules::BadgeGroup(2), 2u);
    EXPECT_EQ(Rules::BadgeGroup(4), 4u);
    EXPECT_EQ(Rules::BadgeGroup(7), 4u);
}

TEST_F(TournamentRulesTest, TheTipsTypeColourAndScoreLine) {
    EXPECT_EQ(Rules::PlayerType(9), 4);
    EXPECT_EQ(Rules::TypeColour(4), "E88d21");
    // The type is not the whole word capped at 4: 0x0103 would then get the colour of type 4.
    EXPECT_EQ(Rules::TypeColour(Rules::PlayerType(0x0103)), "EE73F3");
    EXPECT_EQ(Rules::TypeColour(0), "11d311");
    EXPECT_EQ(Rules::TypeColour(1), "11d311");
    EXPECT_EQ(Rules::TypeColour(2), "10AFEA");

    // Group 2 reads this list by index: index 1 gives 30, index 4 lies past the end and gives no
    // line. Group 4 shows bits 8 and up of params3 instead, so 0x0507 gives 5.
    const std::vector<int> scores{40, 30, 20};
    struct Case {
        std::uint32_t group;
        int index;
        std::uint64_t params3;
        std::optional<std::string> line;
    } const cases[] = {
        {2, 1, 0, "Win:30"},          {2, 4, 0, std::nullopt},  {2, 2, 0, "Win:20"},
        {4, 0, 0x0503, std::nullopt}, {4, 3, 0x0507, "Rank:5"}, {3, 3, 0x0507, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rules::ScoreLine(c.group, c.index, c.params3, scores), c.line)
            << "group " << c.group << " index " << c.index << " params3 " << c.params3;
}

TEST_F(TournamentRulesTest, OnlyTheBestMayAttackTheTopPlacesOfAStage2Round) {
    using Attack = Rules::Attack;
    // Two numbers per round: the best 3 may attack the top 5 in round 1, the best 2 the top 4 in
    // round 2. Indexes start at 0, so index 3 is place 4. Round 3 has no pair and gives Nothing.
    const std::vector<int> ranks{3, 5, 2, 4};
    struct Case {
        int index, ownIndex;
        std::uint32_t round;
        Attack attack;
    } const cases[] = {
        {2, 3, 1, Attack::RefusedRound1}, // place 4 taps place 3, within the best 5
        {2, 1, 1, Attack::Send},          // place 2 is among the best 3
        {5, 9, 1, Attack::Send},          // place 6 is open to anyone
        {3, 2, 2, Attack::RefusedRound2}, // round 2: best 4 only from the best 2
        {3, 1, 2, Attack::Send},          {0, 0, 3, Attack::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rules::Stage2Attack(c.index, c.ownIndex, c.round, ranks), c.attack)
            << "index " << c.index << " own " << c.ownIndex << " round " << c.round;
    EXPECT_EQ(Rules::Stage2Attack(2, 3, 1, {3}), Attack::Send)
        << "missing ranks read as 0: nothing is protected";
}

} // namespace
} // namespace Vek::Module::NationWar
