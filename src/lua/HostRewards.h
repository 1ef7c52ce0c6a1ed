#pragma once
// What the reward window shows for packed item words from the scripts: one item per
// word (item id in bits 0 to 15, count from bit 16). An empty list opens the window only
// when the script waits for its closing.

#include <cstdint>
#include <vector>

namespace Vek::Module::HostRewards {

struct ItemCount {
    int id = 0;
    int count = 0;
    bool operator==(const ItemCount&) const = default;
};

struct WordRewards {
    bool opens = false;
    std::vector<ItemCount> items;
};

ItemCount FromWord(std::uint64_t word);
// Script numbers that are no non-negative integer give no item.
WordRewards PlanWordRewards(const std::vector<double>& words, bool hasCloseFunction);

} // namespace Vek::Module::HostRewards
