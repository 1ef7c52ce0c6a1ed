/*
 * Keeps a list of shared items in ascending order of their sort key, in one of two ways. A plain
 * list is kept in order by each change: Insert places a new item and Change moves a changed one. A
 * lazy list only appends and marks itself dirty, and Get sorts it on the next read. Nothing here
 * watches the items, so Change has to be called after a sort key changes.
 */
#include "items/core/SortPack.h"

#include "items/core/Item.h"
#include "ui/util/CollectionUtils.h"

#include <algorithm>

namespace Vek::Module::Inventory {

int SortPack::Compare(Item& a, Item& b) const {
    const int n = static_cast<int>(sortType);
    const std::uint64_t ka = a.SortPrio(n), kb = b.SortPrio(n);
    // The keys are compared, not subtracted, because an unsigned difference would wrap and lose
    // its sign.
    return ka < kb ? -1 : (ka == kb ? 0 : 1);
}

// Items match by address, not by id; the list's size stands for "not found".
std::size_t SortPack::IndexOf(const Item& item) const {
    for (std::size_t i = 0; i < itemList.size(); ++i)
        if (itemList[i].get() == &item) return i;
    return itemList.size();
}

void SortPack::Insert(const std::shared_ptr<Item>& item) {
    if (lazy) {
        // A later full list may hand an item to the pack by Add before LoadEnd inserts
        // every pack item: the list keeps it once.
        if (IndexOf(*item) != itemList.size()) return;
        itemList.push_back(item);
        dirty = true;
        return;
    }
    // Before the first element that does not compare smaller: a later equal item
    // stands before the earlier one.
    Utils::CollectionUtils::OrderedInsert(
        itemList, item,
        [this](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) { return Compare(*a, *b); });
}

const std::vector<std::shared_ptr<Item>>& SortPack::Get() {
    if (dirty) {
        // The sort is stable, so items with equal keys keep their relative order.
        std::stable_sort(itemList.begin(), itemList.end(),
                         [this](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
                             return Compare(*a, *b) < 0;
                         });
        dirty = false;
    }
    return itemList;
}

void SortPack::Remove(const Item& item) {
    const std::size_t i = IndexOf(item);
    // Taking an item out leaves the rest in order, so dirty stays as it is.
    if (i != itemList.size()) itemList.erase(itemList.begin() + static_cast<std::ptrdiff_t>(i));
}

void SortPack::Change(const Item& item) {
    if (lazy) {
        dirty = true;
        return;
    }
    Fit(item);
}

void SortPack::Clear() {
    itemList.clear();
    dirty = true;
}

void SortPack::Fit(const Item& item) {
    std::size_t i = IndexOf(item);
    const std::size_t n = itemList.size();
    if (i == n) return;
    // Only the changed item is taken to be out of place. If a key becomes 5 in 1, 5, 3, 4, the
    // item swaps past 3 and 4 and the list ends as 1, 3, 4, 5. An equal key stops the move.
    if (i + 1 < n && Compare(*itemList[i], *itemList[i + 1]) > 0) {
        while (i + 1 < n && Compare(*itemList[i], *itemList[i + 1]) > 0) {
            std::swap(itemList[i], itemList[i + 1]);
            ++i;
        }
        return;
    }
    // Reached only when the item is not above its right neighbour, so left is the only way it may
    // have to go.
    while (i >= 1 && Compare(*itemList[i], *itemList[i - 1]) < 0) {
        std::swap(itemList[i], itemList[i - 1]);
        --i;
    }
}

} // namespace Vek::Module::Inventory
