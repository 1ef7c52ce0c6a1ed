// Watchers of owned items: they start false, report only flips, watch an item never
// owned at count 0, keep the first pair of an id in a list, and are silent after clear.

#include "items/core/ItemWatcher.h"
#include "tests/items/core/ItemTestKit.h"

namespace Vek::Module::Inventory::Testing {
namespace {

using ItemWatcherTest = ItemFixture;

// A count in a change replaces the old one. With 3 needed, 5 turns the answer true, 4 keeps it,
// the first 2 turns it false and the second 2 says nothing.
TEST_F(ItemWatcherTest, AWatcherReportsOnlyTheFlipsOfOwningEnough) {
    Deliver(List(1, {Stack(kBread, 1)}, {}));
    std::vector<bool> told;
    ItemWatcher watcher(model, kBread, 3, [&told](bool answer, int) { told.push_back(answer); });
    watcher.onCompare();
    EXPECT_TRUE(told.empty()) << "it starts false";
    for (const std::int64_t count : {5, 4, 2, 2}) Deliver(Change({Stack(kBread, count)}));
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(watcher.id(), static_cast<int>(kBread));
    watcher.clear();
    Deliver(Change({Stack(kBread, 9)}));
    EXPECT_EQ(told.size(), 2u) << "nothing after clear";
}

// Wine is in no message, so its count is 0, and 0 meets a need of 0. That is already a flip from
// the initial false, so the first compare reports it.
TEST_F(ItemWatcherTest, NumberZeroHoldsAtOnceForAnItemNeverOwned) {
    Deliver(List(1, {}, {}));
    std::vector<std::pair<bool, int>> told;
    ItemWatcher watcher(model, kWine, 0, [&told](bool answer, int id) { told.emplace_back(answer, id); });
    watcher.onCompare();
    EXPECT_EQ(told, (std::vector<std::pair<bool, int>>{{true, static_cast<int>(kWine)}}));
}

// The second bread pair is dropped when the list is built, which leaves two pairs. At first only
// bread holds, as there is 1 wine of 2. The change to 2 wine completes the list, while a need of 9
// bread would have kept it false.
TEST_F(ItemWatcherTest, AListHoldsWhenEveryPairHoldsAndKeepsTheFirstPairOfAnId) {
    Deliver(List(1, {Stack(kBread, 2), Stack(kWine, 1)}, {}));
    std::vector<bool> told;
    ItemListWatcher list(model,
                         {ItemNum::Create(kBread, 2), ItemNum::Create(kWine, 2), ItemNum::Create(kBread, 9)},
                         [&told](bool answer, int) { told.push_back(answer); });
    EXPECT_EQ(list.size(), 2u);
    list.onCompare();
    EXPECT_TRUE(told.empty());
    Deliver(Change({Stack(kWine, 2)}));
    EXPECT_EQ(told, (std::vector<bool>{true})) << "bread counts against 2, not 9";
    list.clear();
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
