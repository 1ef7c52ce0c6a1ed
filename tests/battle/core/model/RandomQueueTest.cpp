/*
 * Draws items until none is free and gives them back, checking that no item comes out twice and
 * that an impossible request answers nullopt. The order of draws is random, so the second test
 * repeats its rounds and compares sets.
 */
#include "battle/core/model/RandomQueue.h"

#include <gtest/gtest.h>

#include <set>

namespace Vek::Module::Battle {
namespace {

TEST(RandomQueueTest, OneItemIsDrawnRefusedAndGivenBack) {
    RandomQueue<int> queue({7});
    EXPECT_EQ(queue.DestroyUsedT(7), std::nullopt) << "a free item cannot be given back";
    // The single item is also the one just below the boundary; it is drawn because nothing else is
    // free.
    EXPECT_EQ(queue.GetRandomT(), 7);
    EXPECT_EQ(queue.GetRandomT(), std::nullopt);
    EXPECT_EQ(queue.DestroyUsedT(8), std::nullopt);
    EXPECT_EQ(queue.DestroyUsedT(7), 7);
    EXPECT_EQ(queue.GetRandomT(), 7);
}

TEST(RandomQueueTest, DrawsNeverRepeatAndSkipTheItemBelowTheBoundary) {
    for (int round = 0; round < 20; ++round) {
        RandomQueue<int> queue({10, 20, 30});
        std::optional<int> first = queue.GetRandomT();
        ASSERT_TRUE(first);
        EXPECT_NE(*first, 30) << "the item just below the boundary waits while others are free";
        std::set<int> drawn{*first};
        while (auto next = queue.GetRandomT()) EXPECT_TRUE(drawn.insert(*next).second);
        EXPECT_EQ(drawn, (std::set<int>{10, 20, 30}));
        EXPECT_EQ(queue.boundary, 0);
    }
    RandomQueue<int> empty({});
    EXPECT_EQ(empty.GetRandomT(), std::nullopt);
}

} // namespace
} // namespace Vek::Module::Battle
