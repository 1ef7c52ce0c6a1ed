/*
 * Adds up the cost of several tries bought in a row.
 */
#include "pve/bosses/TryPrices.h"

#include "core/Debugger.h"

#include <string>

namespace Vek::Module {

int TryPriceSum(std::span<const int> prices, int boughtToday, int count, std::string_view listName) {
    if (count < 1) return 0;
    if (prices.empty()) {
        Core::Debugger::LogWarning("the price list " + std::string(listName) + " is empty: the tries cost 0");
        return 0;
    }
    int total = 0;
    // With prices 10, 20, 50, one bought and three wanted, the sum is 20 + 50 + 50 = 120. Negative
    // positions use entry 0.
    for (int i = boughtToday; i < boughtToday + count; ++i) {
        const std::size_t at = i < 0 ? 0 : static_cast<std::size_t>(i);
        total += prices[at < prices.size() ? at : prices.size() - 1];
    }
    return total;
}

} // namespace Vek::Module
