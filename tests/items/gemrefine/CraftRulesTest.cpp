// The craft window's checks against the guarding tier and the daily trade's box.

#include "items/gemrefine/CraftRules.h"

#include <gtest/gtest.h>

namespace Vek::Module::GemRefine {
namespace {

// Checks the pure rules of crafting and of the trade box by passing in plain values, with lambdas
// answering how many jewels are owned. This tier guards level 3 and asks for five jewels, and the
// first test varies one input at a time around it.
const GemRefineCVConfigVO kTier{.openLevel = 3, .needForgeGem = 5, .gemLevel = 3};

TEST(CraftRulesTest, TheTopLevelTheTierCollectionAndTheEssenceRefuseInThisOrder) {
    const auto fourOwned = [](int) { return 4; };
    // The guard looks at the level to be reached: craft 2 leads to the guarded level 3, craft 1
    // only to 2. Holding 99 is one short of the cost of 100.
    const struct {
        int craft;
        std::size_t levels;
        std::int64_t held;
        int expected;
    } cases[] = {
        {3, 3, 999, CraftRules::kTopMessage},  // c at the length of the cost list
        {2, 5, 999, CraftRules::kTierMessage}, // level 3 is guarded and only four are owned
        {1, 5, 999, CraftRules::kSend},        // level 2 is below the tier's opening
        {1, 5, 99, CraftRules::kEssenceMessage},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CraftRules::Check(c.craft, c.levels, kTier, fourOwned, c.held, 100), c.expected) << c.craft;
    EXPECT_EQ(CraftRules::Check(1, 5, std::nullopt, fourOwned, 999, 100), CraftRules::kNothing);
    // Owning exactly the five required is enough; the same craft was refused with four.
    EXPECT_EQ(CraftRules::Check(
                  2, 5, kTier, [](int) { return 5; }, 999, 100),
              CraftRules::kSend);
}

TEST(CraftRulesTest, TheTooltipShowsTheFirstIncompleteTierElseTheLast) {
    const std::vector<GemRefineCVConfigVO> tiers = {{.openLevel = 3, .needForgeGem = 2, .gemLevel = 1},
                                                    {.openLevel = 6, .needForgeGem = 3, .gemLevel = 3}};
    // Two owned completes the first tier, while one of three leaves the second incomplete, so the
    // tier opening at 6 is shown.
    const auto owned = [](int level) { return level <= 1 ? 2 : 1; };
    EXPECT_EQ(CraftRules::ShownTier(tiers, owned)->openLevel, 6);
    EXPECT_EQ(CraftRules::ShownTier(tiers, [](int) { return 9; })->openLevel, 6);
    EXPECT_EQ(CraftRules::ShownTier({}, owned), nullptr);
    EXPECT_EQ(CraftRules::Bonus(5, 0.5f), 2) << "2.5 rounds to even";
    // Here 3.5 goes up to 4, the even neighbour.
    EXPECT_EQ(CraftRules::Bonus(7, 0.5f), 4);
}

TEST(TradeBoxTest, TheBoxOfAFinishedTradeOpensThroughItsRewardsOrAtOnceWithout) {
    EXPECT_EQ(TradeBox::Filled(5), BoxState::CLOSE);
    EXPECT_EQ(TradeBox::Filled(7), BoxState::OPEN);
    EXPECT_EQ(TradeBox::AfterReply(5, true), BoxState::CLOSE);
    // Rewards put the box in MOVE, and until that ends it neither closes nor answers a click with
    // a message.
    EXPECT_EQ(TradeBox::AfterReply(7, true), BoxState::MOVE);
    EXPECT_EQ(TradeBox::AfterReply(7, false), BoxState::OPEN) << "no reward: the box can still be left";
    EXPECT_FALSE(TradeBox::CanClose(7, BoxState::MOVE));
    EXPECT_TRUE(TradeBox::CanClose(7, BoxState::OPEN));
    EXPECT_TRUE(TradeBox::CanClose(5, BoxState::CLOSE));
    EXPECT_EQ(TradeBox::ClickMessage(5, BoxState::CLOSE), TradeBox::kUnfinishedMessage);
    EXPECT_EQ(TradeBox::ClickMessage(7, BoxState::OPEN), TradeBox::kSeenMessage);
    EXPECT_EQ(TradeBox::ClickMessage(7, BoxState::MOVE), 0);
}

} // namespace
} // namespace Vek::Module::GemRefine
