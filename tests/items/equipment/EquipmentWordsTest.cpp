// The attribute words of equipment: enhance, signet and awakening in word 0, refine
// keys in word pairs, and the totals and battle points they give.

#include "tests/items/equipment/EquipmentTestKit.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Inventory::Testing {
namespace {

using EquipmentWordsTest = EquipmentFixture;

// The word splits from the low end: 0x000A is enhance 10, the next four bits are signet type 5,
// the four above them signet level 0, and the top byte 0x03 the awakening. No words follow, so
// there are no refine attributes.
TEST_F(EquipmentWordsTest, WordZeroHoldsEnhanceSignetAndAwakening) {
    const auto item = Make(kSword, {0x0305000A});
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Enhance(), 10);
    EXPECT_EQ(item->SignetType(), 5);
    EXPECT_EQ(item->SignetLevel(), 0);
    EXPECT_EQ(item->AwakeLevel(), 3);
    EXPECT_TRUE(item->props.empty());
    EXPECT_FALSE(item->HasTempProps());
    EXPECT_EQ(item->EquipSlot(), 2);
}

TEST_F(EquipmentWordsTest, ALoneWordAfterWordZeroIsNoRefineGroup) {
    // The word would hold the ids 2 and 1, but a key takes two words, so half a key is dropped and
    // not read as a group.
    EXPECT_TRUE(Make(kSword, {0, 0x00010002})->props.empty());
}

TEST_F(EquipmentWordsTest, AGroupFillsItsEmptyPlacesWithDefaultRows) {
    // Ids 1 and 3 in slices 0 and 2; an id without a row is a null attribute.
    const std::uint64_t key = 1ull | 3ull << 32 | 40ull << 48;
    const auto item = Make(kSword, {0, Low(key), High(key)});
    ASSERT_EQ(item->refinepropConfig.size(), 3u) << "three ids; propMaxNum 3 needs no default";
    EXPECT_EQ(item->refinepropConfig[2], nullptr);
    EXPECT_EQ(Values(item->props), (std::vector<double>{1, 3, -1}));
    // The key holds only id 2, so two default rows fill the group up to propMaxNum 3. The first
    // entry is taken from the piece itself; the comparison covers the length and the two defaults,
    // which differ from the null of an unknown id.
    const auto sparse = Make(kSword, {0, 2, 0});
    EXPECT_EQ(sparse->refinepropConfig, (std::vector<const EquipRefineConfig*>{
                                            sparse->refinepropConfig[0], EquipmentItem::DefaultRefine(),
                                            EquipmentItem::DefaultRefine()}));
}

TEST_F(EquipmentWordsTest, APendingGroupCountsOnlyForTheRefineBattlePoint) {
    const std::uint64_t current = 1ull | 2ull << 16;
    const std::uint64_t pending = 4ull | 5ull << 16 | 6ull << 32;
    // Enhance level 10: HP 10 × 1.5 from the enhance row, HP 100 from the base row.
    const auto item = Make(kSword, {10, Low(current), High(current), Low(pending), High(pending)});
    // Three places for each group: the current one has ids 1 and 2 and one default, which adds
    // nothing to the battle point. The pending ids 4, 5 and 6 replace the current ones in
    // RefineBattlePoint, giving 130 instead of 118.
    ASSERT_EQ(item->props.size(), 6u);
    EXPECT_TRUE(item->HasTempProps());
    EXPECT_EQ(item->BattlePoint(), 100 + 15 + 1 + 2);
    EXPECT_EQ(item->RefineBattlePoint(), 100 + 15 + 4 + 5 + 6);
    EXPECT_EQ(Values(item->EnhancePropNext()), (std::vector<double>{30}));
}

TEST_F(EquipmentWordsTest, WithoutRefinePlacesTheIdsStandAlone) {
    // Id 7 has no row, yet it still takes up one attribute; with propMaxNum 0 no defaults join it.
    const auto item = Make(kPlainSword, {0, 7, 0});
    EXPECT_EQ(item->propMaxNum, 0);
    EXPECT_EQ(item->props.size(), 1u);
}

TEST_F(EquipmentWordsTest, AnEmptyWordListChangesOnlyTheSortKeys) {
    const auto item = Make(kSword, {0x0305000A});
    // Word 0 is not decoded again, so the earlier values stay and do not fall back to 0.
    item->ApplyAttrs({});
    EXPECT_EQ(item->Enhance(), 10);
    EXPECT_EQ(item->AwakeLevel(), 3);
}

TEST_F(EquipmentWordsTest, SortKeysOrderByBattlePointAndGrade) {
    const auto item = Make(kSword, {10});
    // The id is inverted, so a smaller id gives a larger key: 65535 - 2001 = 63534 sits above the
    // battle point of 115. In the key for 12, grade 4 stands above the id: 4 × 65536 + 2001 =
    // 264145.
    EXPECT_EQ(item->SortPrio(1), 1ull << 63 | static_cast<std::uint64_t>(0xFFFFu - kSword) << 32 | 115u);
    EXPECT_EQ(item->SortPrio(12), (0u << 24 | 4u << 16 | kSword));
    EXPECT_EQ(item->SortPrio(17), kSword);
}

// Pieces of sets from 12 up awaken: their name leads with the awakening level's text.
TEST_F(EquipmentWordsTest, AnAwakenedPieceOfAnAwakeningSetCarriesTheAwakenedName) {
    // The blanks are part of the texts: "Twice ", "forged" and " " join in front of "Blade". The
    // dictionary is one shared instance, not a member of the fixture.
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                           "619;Twice \nawakeForge;forged\n128; \n");
    struct Case {
        int setId;
        std::uint32_t awakening;
        std::string name;
    } const cases[] = {
        {EquipmentItem::AWAKE_SET, 2, "Twice forged Blade"},
        {EquipmentItem::AWAKE_SET - 1, 2, "Blade"},
        {EquipmentItem::AWAKE_SET, 0, "Blade"},
    };
    for (const Case& c : cases) {
        PB::ItemConfig row;
        row.id(kPlainSword);
        row.name("Blade");
        row.setId(c.setId);
        const auto item = Make(kPlainSword, {c.awakening << 24});
        ASSERT_TRUE(item);
        // The row replaces the fixture's own, which has set 1 and no name. It is declared before
        // the item and so outlives it within each pass.
        item->itemConfig = &row;
        EXPECT_EQ(item->FullName(), c.name) << "set " << c.setId << ", awakening " << c.awakening;
    }
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "");
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
