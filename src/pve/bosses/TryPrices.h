#pragma once
// The price of tries bought in a day, shared by the try-purchase windows: entry i of the
// price list is the price of the day's purchase number i (from 0); past the end the last
// entry applies. An empty list prices every try 0, with a log line naming the list.

#include <span>
#include <string_view>

namespace Vek::Module {

int TryPriceSum(std::span<const int> prices, int boughtToday, int count, std::string_view listName);

} // namespace Vek::Module
