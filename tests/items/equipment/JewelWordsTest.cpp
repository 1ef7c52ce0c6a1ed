// The jewel's words: attribute words, the packed socket word, positions, craft and
// experience arithmetic, promotions, and the jewels made from ids and compact words.

#include "items/jewels/JewelDetail.h"
#include "tests/items/equipment/EquipmentTestKit.h"

namespace Vek::Module::Inventory::Testing {
namespace {

using JewelWordsTest = EquipmentFixture;

// Returns null when the id does not make a jewel. With an empty word list the jewel keeps the
// level and experience the factory derived from its id.
std::shared_ptr<JewelItem> MakeJewel(ItemFactory& factory, std::uint32_t id,
                                     const std::vector<std::uint32_t>& words) {
    auto jewel = std::dynamic_pointer_cast<JewelItem>(factory.Make(id));
    if (jewel && !words.empty()) jewel->ApplyAttrs(words);
    return jewel;
}

// In 0x05000123 the top byte is level 5 and the rest, 0x123, is 291 experience. In 0x1805 the low
// bits give 5 craft points, and bits 11 and 12 give the promotion flags 3, whose two set bits make
// promotion level 2.
TEST_F(JewelWordsTest, WordZeroHoldsLevelAndExperienceAndWordOneCraftAndPromotions) {
    const auto jewel = MakeJewel(factory, kRuby, {0x05000123, 0x00001805});
    ASSERT_TRUE(jewel);
    EXPECT_EQ(jewel->Level(), 5);
    EXPECT_EQ(jewel->TotalExp(), 291u);
    EXPECT_EQ(jewel->TotalCraftPoint(), 5);
    EXPECT_EQ(jewel->PromotedPropLevel(), 2);
    EXPECT_EQ(jewel->PromotedProp(), 3u);
}

// Each entry is the cost of one level, not a running total. 10 points pay 3 and 5, reach level 2
// and leave 2 over; 16 points pay all three entries exactly and leave 0.
TEST_F(JewelWordsTest, CraftPointsWalkEveryEntryOfTheCraftRow) {
    // levexp 3, 5, 8.
    const struct {
        std::uint32_t points;
        int level, within;
    } cases[] = {{0, 0, 0}, {5, 1, 2}, {10, 2, 2}, {16, 3, 0}};
    for (const auto& c : cases) {
        const auto jewel = MakeJewel(factory, kRuby, {0x01000000, c.points});
        EXPECT_EQ(jewel->CraftLevel(), c.level) << c.points;
        EXPECT_EQ(jewel->LevelCraftPoint(), c.within) << c.points;
    }
}

// The star counts within a colour and starts again with the next one: craft level 3 is star 3 of
// colour 3, and level 4 is star 1 of colour 4.
TEST_F(JewelWordsTest, CraftColourStarAndBonus) {
    const struct {
        int craft, colour, star;
        float bonus;
    } cases[] = {{0, 2, 0, 0.0f}, {1, 3, 1, 0.1f}, {3, 3, 3, 0.5f}, {4, 4, 1, 0.0f}};
    for (const auto& c : cases) {
        const auto jewel = MakeJewel(factory, kRuby, {});
        jewel->CraftLevel(c.craft);
        EXPECT_EQ(jewel->CraftStar(), c.star) << c.craft;
        // The colour is compared from craft level 1 upwards, so the colour in the first row takes
        // no part in the test.
        if (c.craft > 0) {
            EXPECT_EQ(jewel->CraftColor(), c.colour) << c.craft;
        }
        // Level 4 lies beyond the three bonus entries of the row: no bonus, no fault.
        EXPECT_FLOAT_EQ(jewel->CraftPowerup(), c.bonus) << c.craft;
    }
}

TEST_F(JewelWordsTest, ThePackedJewelWordAndItsFields) {
    constexpr std::uint32_t word = JewelDetail::JewelMin(1234, 4, 5);
    // The id fills the low 16 bits, the craft level the five bits above, and the promotion flags
    // start at bit 21: 1234 + (4 << 16) + (5 << 21) = 10749138.
    EXPECT_EQ(word, 10749138u);
    EXPECT_EQ(JewelDetail::GetId(word), 1234u);
    EXPECT_EQ(JewelDetail::GetCraftlevel(word), 4);
    EXPECT_EQ(JewelDetail::GetPromotedProp(word), 5u);
    EXPECT_EQ(JewelDetail::GetJewelType(word), 62);
    EXPECT_EQ(JewelDetail::GetJewelType(0), 0);
}

// An equipment position keeps the socket in its low three bits: 0x0C3 is 195, which is 24 × 8 + 3.
// Low bits of 7 mark an accessory position instead, with the socket in the next three bits, the
// accessory's index in two more and the host from bit 8.
TEST_F(JewelWordsTest, PositionsNameSocketAndHost) {
    const struct {
        std::int64_t position;
        int socket;
        std::int64_t host;
    } cases[] = {{0x0C3, 3, 24}, {0x1A7, 4, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(JewelPosition::Socket(c.position), c.socket) << c.position;
        EXPECT_EQ(JewelPosition::TargeUid(c.position), c.host) << c.position;
    }
    // Builds the second case from its parts: host 1, index 2 and socket 4 give 256 + 128 + 32 + 7
    // = 423, which is 0x1A7.
    EXPECT_EQ(JewelPosition::Accessory(1 << 2 | 2, 4), 0x1A7);
}

// Level 2 starts at 100, so a total of 150 is 50 into a span of 300 - 100 = 200. Level 4 is the
// end of the table, and level 9 lies beyond it; both answer 0 for experience and span instead of
// reading past the last entry.
TEST_F(JewelWordsTest, ExperienceWithinTheLevelStopsAtFullLevel) {
    // Table 0, 100, 300, 600: n = 4.
    const struct {
        std::uint32_t word;
        int exp, span;
    } cases[] = {{0x00000032, 50, 100}, {0x02000096, 50, 200}, {0x04000258, 0, 0}, {0x09000258, 0, 0}};
    for (const auto& c : cases) {
        const auto jewel = MakeJewel(factory, kRuby, {c.word});
        EXPECT_EQ(jewel->Exp(), c.exp) << std::hex << c.word;
        EXPECT_EQ(jewel->LevelExp(), c.span) << std::hex << c.word;
    }
}

// An empty list means no news, not zeros. The 5 craft points stay as well, which still make craft
// level 1.
TEST_F(JewelWordsTest, AnEmptyWordListChangesNothing) {
    const auto jewel = MakeJewel(factory, kRuby, {0x02000096, 5});
    jewel->ApplyAttrs({});
    EXPECT_EQ(jewel->Level(), 2);
    EXPECT_EQ(jewel->TotalExp(), 150u);
    EXPECT_EQ(jewel->CraftLevel(), 1);
}

TEST_F(JewelWordsTest, AJewelFromItsIdOrACompactWord) {
    const auto fromId = MakeJewel(factory, kRuby, {});
    EXPECT_EQ(fromId->Level(), 3) << "id 23 is level 3 of its type";
    EXPECT_EQ(fromId->TotalExp(), 300u) << "the start of level 3";
    // A compact jewel word holds the id in the low bits, the level from bit 32 and the experience
    // from bit 40. These values replace the level 3 that the id alone would give.
    const auto compact = std::dynamic_pointer_cast<JewelItem>(
        factory.MakeItemCompact(std::uint64_t{kRuby} | 2ull << 32 | 170ull << 40));
    ASSERT_TRUE(compact);
    EXPECT_EQ(compact->Level(), 2);
    EXPECT_EQ(compact->TotalExp(), 170u);
    // For equipment the compact word carries the enhance level from bit 16.
    const auto sword = std::dynamic_pointer_cast<EquipmentItem>(factory.MakeItemCompact(kSword | 7u << 16));
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->Enhance(), 7);
}

// The base values are 1, 2 and 3. Flag 0 opens the first slot, so its addition of 10 follows the
// 1; the totals then merge the two into 11.
TEST_F(JewelWordsTest, PromotionsOfModeTwoAlwaysGiveTheBaseAndOpenedSlotsTheirAddition) {
    // Flag 0 set (bit 11 of word 1).
    const auto jewel = MakeJewel(factory, kStarRuby, {0x10000000, 1u << 11});
    ASSERT_EQ(jewel->SignPromotProp(), 2);
    EXPECT_EQ(jewel->SignPromotPropMax(), 3);
    EXPECT_EQ(Values(jewel->PromotedProps()), (std::vector<double>{1, 10, 2, 3}));
    EXPECT_EQ(Values(jewel->TotalPromotedProps()), (std::vector<double>{11, 2, 3}));
    // A mounted jewel adds its base (no craft) and the promotions.
    EXPECT_EQ(Values(jewel->MountedProps()), (std::vector<double>{100, 1, 10, 2, 3}));
}

// The key falls as experience rises, so an ascending sort puts the jewel with 0x50, or 80, before
// the one with 0x10, or 16.
TEST_F(JewelWordsTest, TheSortKeyListsTheMostExperiencedFirst) {
    const auto more = MakeJewel(factory, kRuby, {0x01000050});
    const auto less = MakeJewel(factory, kStarRuby, {0x01000010});
    EXPECT_LT(more->SortPrio(3), less->SortPrio(3));
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
