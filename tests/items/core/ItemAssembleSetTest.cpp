// The recipe table: an item's rows by its first-row index, and an index outside the
// rows refused instead of read past them.

#include "tests/items/core/ItemTestKit.h"

namespace Vek::Module::Inventory::Testing {
namespace {

TEST(ItemAssembleSetTest, RowsOfAnItemStandTogetherAndABadIndexIsRefused) {
    PB::ItemAssembleSet message = TestRecipes();
    PB::ItemAssembleConfig& melt = message.assembles.emplace_back();
    melt.itemId(1101);
    melt.branch(1);
    // A second row of the hero shard right after its first; item 1102 points past the rows.
    PB::ItemAssembleKey& bad = message.itemKey.emplace_back();
    bad.key(1102);
    bad.value(40);
    ItemAssembleSet table;
    const PB::Bytes bytes = PB::Encode(message);
    ASSERT_TRUE(table.ParseBytes(bytes));
    EXPECT_EQ(table.GetConfig(1102), nullptr);
    ASSERT_NE(table.GetConfig(1001), nullptr);
    EXPECT_EQ(table.GetConfig(1001)->itemCount(), 10);
    EXPECT_EQ(table.RowsOf(1101).size(), 2u) << "the iterator walks on to the next row of the same item";
    ItemAssembleIter none = table.GetConfigIter(4242);
    EXPECT_FALSE(none.MoveNext());
    EXPECT_EQ(none.Current(), nullptr);
}

TEST(ItemAssembleSetTest, AStaleTableSaysSoOnEveryLookupAndStillAnswers) {
    ItemAssembleSet table;
    const PB::Bytes bytes = PB::Encode(TestRecipes());
    ASSERT_TRUE(table.ParseBytes(bytes));
    table.ConfVer(Core::ConfigManager::confVer() + 1);
    Core::Testing::LogCapture log;
    EXPECT_NE(table.GetConfig(1001), nullptr);
    ItemAssembleIter rows = table.GetConfigIter(1001);
    EXPECT_TRUE(rows.MoveNext());
    EXPECT_EQ(log.Count("this config must be cleaned up already"), 2);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
