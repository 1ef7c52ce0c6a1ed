#include "nationwar/map/FoodOrder.h"

#include <algorithm>
#include <limits>

namespace Vek::Module::NationWar {

int FoodOrder::MostCount(int unit) {
    constexpr int kMost = std::numeric_limits<std::int32_t>::max();
    return unit <= 1 ? kMost : kMost / unit;
}

std::optional<std::int64_t> FoodOrder::Price(std::span<const int> prices, int bought, int count) {
    if (prices.empty() || count < 1 || std::any_of(prices.begin(), prices.end(), [](int p) { return p < 0; }))
        return std::nullopt;
    const std::int64_t last = static_cast<std::int64_t>(prices.size()) - 1;
    const std::int64_t first = std::max(bought, 0);
    std::int64_t price = 0, i = 0;
    // The listed entries one by one, then the last entry for the rest at once.
    for (; i < count && first + i < last; ++i) price += prices[static_cast<std::size_t>(first + i)];
    return price + (count - i) * std::int64_t{prices.back()};
}

} // namespace Vek::Module::NationWar
