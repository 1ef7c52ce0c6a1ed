// The price sum of tries bought in a day, as both try-purchase windows read it.

#include "pve/bosses/TryPrices.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vek::Module {
namespace {

TEST(TryPrices, ThePricesOfTheDaysPurchasesAddUp) {
    struct Case {
        std::vector<int> prices;
        int bought, count, total;
    };
    const Case cases[] = {
        {{10, 20, 40}, 2, 3, 120}, // past the end the last price applies
        {{10, 20, 40}, 0, 2, 30},  {{10, 20, 50}, 1, 3, 120},
        {{10, 20, 50}, 3, 1, 50}, // the VIP allowance used up: still the next purchase's price
        {{10, 20, 50}, 0, 0, 0},   {{}, 0, 2, 0}, // an empty list prices the tries 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(TryPriceSum(c.prices, c.bought, c.count, "test"), c.total) << c.bought << " + " << c.count;
}

} // namespace
} // namespace Vek::Module
