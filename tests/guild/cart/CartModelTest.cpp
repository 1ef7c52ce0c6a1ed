// The escort carts' packed words and the model's reward rules.

#include "guild/cart/model/CartModel.h"
#include "guild/cart/model/CartWords.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::Cart {
namespace {

TEST(CartWordsTest, TheFourWordsUnpackTheirFields) {
    // colour 4, bonus, level 9, robbed twice, faction 2, robbed by the player, NPC.
    const CartWord cart = CartWord::Of(4 | 1u << 3 | 9u << 4 | 2u << 8 | 2u << 11 | 1u << 13 | 1u << 14);
    EXPECT_EQ(cart.colour, 4u);
    EXPECT_TRUE(cart.bonus);
    EXPECT_EQ(cart.level, 9);
    EXPECT_EQ(cart.robbed, 2u);
    EXPECT_EQ(cart.faction, 2u);
    EXPECT_TRUE(cart.robbedByMe);
    EXPECT_TRUE(cart.npc);
    // The own cart's colour word: a set bonus bit leaves the colour at bits 0-2.
    const CartWord own = CartWord::Of(3 | 1u << 3 | 2u << 4);
    EXPECT_EQ(own.colour, 3u);
    EXPECT_EQ(own.level, 2);
    EXPECT_FALSE(own.npc);

    // Bits 12 to 15 are all set, so the free refreshes have to be read as four bits, 7, and not as
    // 0xF7, which is 247.
    const CounterWord counters = CounterWord::Of(3 | 5u << 4 | 7u << 8 | 0xFu << 12);
    EXPECT_EQ(counters.leftCart, 3u);
    EXPECT_EQ(counters.leftRob, 5u);
    EXPECT_EQ(counters.freeRefresh, 7u);

    // Bits 4-6 hold the outcome: 1 there reads as lost, while the bare word 2 at the end, with
    // zero in them, reads as won.
    const ReportWord lost = ReportWord::Of(1 | 1u << 4 | 2u << 7 | 1u << 10 | 3u << 11 | 42ull << 15);
    EXPECT_EQ(lost.kind, 1u);
    EXPECT_FALSE(lost.won);
    EXPECT_EQ(lost.colour, 2u);
    EXPECT_TRUE(lost.bonus);
    EXPECT_EQ(lost.level, 3);
    EXPECT_EQ(lost.minutes, 42);
    EXPECT_TRUE(ReportWord::Of(2).won);
}

TEST(CartVOTest, NpcCartsMayBeRobbedOncePlayersCartsTwice) {
    struct Case {
        bool npc;
        std::uint32_t robbed;
        bool can;
    } const cases[] = {
        {true, 0, true}, {true, 1, false}, {false, 0, true}, {false, 1, true}, {false, 2, false}};
    for (const Case& c : cases) {
        CartVO cart;
        cart.isNpc = c.npc;
        cart.robbedNum = c.robbed;
        EXPECT_EQ(cart.CanRob(), c.can) << c.npc << " " << c.robbed;
    }
}

class CartModelTest : public ::testing::Test {
protected:
    // Three reward levels meet lists of two entries per colour, which leaves level index 2 without
    // an entry of its own. The percentages are not set here, so the 50 and 10 that the tests count
    // on are those of a fresh model.
    void SetUp() override {
        model.rewardLevels = {10, 30, 60};
        for (std::size_t colour = 0; colour < CartModel::kColours; ++colour)
            model.items[colour] = {Inventory::ItemNum::Create(501, 7), Inventory::ItemNum::Create(501, 95)};
    }
    CartModel model;
};

// The result is an index into rewardLevels, so a lord below the first entry and one who has just
// reached it both get 0: levels 9 and 10 give 0, 30 gives 1. An empty list gives 0 as well.
TEST_F(CartModelTest, TheRewardLevelIsTheLastEntryReachedAndZeroBelowAll) {
    struct Case {
        int lord, level;
    } const cases[] = {{1, 0}, {9, 0}, {10, 0}, {29, 0}, {30, 1}, {59, 1}, {60, 2}, {200, 2}};
    for (const Case& c : cases) EXPECT_EQ(model.getRewardLevel(c.lord), c.level) << c.lord;
    model.rewardLevels.clear();
    EXPECT_EQ(model.getRewardLevel(50), 0);
}

// The last argument differs between the two calls: cartReward takes a lord level, and level 1
// leads to entry 0 with its 7, while robScale takes the entry itself, and 1 picks the 95.
TEST_F(CartModelTest, TheBonusTruncatesAndTheRobbersShareToo) {
    // 7 at 50 per cent bonus: 10.5, truncated to 10.
    EXPECT_EQ(model.cartReward(2, true, 1)->num, 10);
    EXPECT_EQ(model.cartReward(2, false, 1)->num, 7);
    // 95 at a 10 per cent share: 9.5, truncated to 9.
    EXPECT_EQ(model.robScale(2, false, 1)->num, 9);
    EXPECT_EQ(model.robScale(2, false, 1)->id, 501);
}

TEST_F(CartModelTest, RewardEntriesClampToTheColoursList) {
    // Level 60 and above is entry 2, which the two-entry list does not have.
    EXPECT_EQ(model.cartReward(0, false, 99)->num, 95);
    // cartReward2 takes the entry index, as robScale does; 15 is clamped to the last entry.
    EXPECT_EQ(model.cartReward2(0, false, 0)->num, 7);
    EXPECT_EQ(model.cartReward2(0, false, 15)->num, 95);
    // Clamping needs at least one entry; an empty list gives a null reward.
    model.items[1].clear();
    EXPECT_FALSE(model.cartReward2(1, false, 0));
}

// Three colour bits can carry 0 to 7 but the model has lists for 0 to 4, so these values can
// arrive in a word and have to be caught before items is indexed.
TEST_F(CartModelTest, ColoursOutsideTheFiveHaveNoRewardAndNoName) {
    for (const std::uint32_t colour : {5u, 6u, 7u}) {
        EXPECT_FALSE(model.cartReward(colour, false, 1)) << colour;
        EXPECT_FALSE(model.robScale(colour, true, 0)) << colour;
        EXPECT_EQ(CartModel::CartNames(colour), "") << colour;
        EXPECT_EQ(CartModel::CartNames2(colour), "") << colour;
    }
}

TEST_F(CartModelTest, TheCartLevelNameIsEmptyPastTheLevels) {
    EXPECT_EQ(model.rewardLevelName2(1), "Lv30");
    EXPECT_EQ(model.rewardLevelName2(3), "");
    EXPECT_EQ(model.rewardLevelName2(-1), "");
}

TEST_F(CartModelTest, FindVOTellsNpcCartsFromPlayersCartsOfTheSameId) {
    auto npc = std::make_shared<CartVO>();
    npc->playerId = 7;
    npc->isNpc = true;
    auto player = std::make_shared<CartVO>();
    player->playerId = 7;
    // The NPC cart stands first, so the search for the player's cart has to compare isNpc as well
    // as the id.
    model.CartPlayers = {npc, player};
    EXPECT_EQ(model.findVO(7, true), npc);
    EXPECT_EQ(model.findVO(7, false), player);
    EXPECT_EQ(model.findVO(8, false), nullptr);
}

TEST_F(CartModelTest, AReportLineFollowsItsKindAndOutcome) {
    const auto name = [](int id) { return "item" + std::to_string(id); };
    // Colour 1, no bonus, level 1: the loot is the share of 95, 9.
    const std::uint64_t cart = 1u << 7 | 1u << 11;
    // Kinds 1 and 2 read the outcome bits from opposite sides: kind 1 brings loot with 0 there,
    // kind 2 with 2. Kind 3 brings none.
    struct Case {
        std::uint64_t word;
        std::string prefix, loot;
    } const cases[] = {{1 | cart, "[11d311]", "item501:9 "},
                       {1 | 1u << 4 | cart, "[806949]", ""},
                       {2 | cart, "[806949]", ""},
                       {2 | 2u << 4 | cart, "[10afea]", "item501:9 "},
                       {3 | cart, "", ""}};
    for (const Case& c : cases) {
        CartReportVO report;
        report.player = std::make_shared<CommonUI::CommonPlayer>();
        report.player->params1 = c.word;
        const std::string line = model.GetCartReplayDescribe(report, name);
        // Searching backwards from position 0 can match only at the start, so 0 means that the
        // line begins with the prefix.
        EXPECT_EQ(line.rfind(c.prefix, 0), 0u) << c.word << " " << line;
        const bool endsWithLoot = line.size() >= c.loot.size() && line.ends_with(c.loot);
        EXPECT_TRUE(endsWithLoot) << c.word << " " << line;
        // An empty loot string passes the ends-with check on any line, so this is the check that
        // shows no item is named when there is no loot.
        EXPECT_EQ(line.find("item") != std::string::npos, !c.loot.empty()) << line;
        // 0x70 masks the outcome bits 4-6, so of the cases above the lost one of kind 1 gets in
        // here.
        if ((c.word & 0xF) == 1 && (c.word & 0x70) != 0) {
            EXPECT_TRUE(line.ends_with("[c2b599]")) << line;
        }
    }
    CartReportVO nobody;
    EXPECT_EQ(model.GetCartReplayDescribe(nobody, name), "");
}

} // namespace
} // namespace Vek::Module::Cart
