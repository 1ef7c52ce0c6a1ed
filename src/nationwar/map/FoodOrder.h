#pragma once
// The price of nation-war food: each purchase costs the price list's entry at the number
// of purchases made before it, the last entry repeating once the list runs out. Orders
// are kept small enough that their food count fits the request and their price a 64-bit
// sum; a list holding a negative price gives no price at all.

#include <cstdint>
#include <optional>
#include <span>

namespace Vek::Module::NationWar {

struct FoodOrder {
    // The most purchases of one order whose food (count x unit) still fits a 32-bit count.
    static int MostCount(int unit);
    // The gold of `count` purchases after `bought`; none for an empty list, a negative
    // entry or a count below 1. A negative `bought` counts as none made.
    static std::optional<std::int64_t> Price(std::span<const int> prices, int bought, int count);
};

} // namespace Vek::Module::NationWar
