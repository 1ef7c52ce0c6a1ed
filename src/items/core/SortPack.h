#pragma once
// One ordered list of pack items: which items belong is the list's filter, the
// order is the items' sort key of the list's sort type (ascending, unsigned). A
// lazy list is sorted when next read instead of on every change.

#include "items/core/PackSortType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Inventory {

class Item;

class SortPack {
public:
    using Filter = bool (*)(const Item& item);

    SortPack(PackSortType sortType, bool lazy, Filter filter)
        : lazy(lazy), sortType(sortType), filter_(filter) {}

    bool Accepts(const Item& item) const { return filter_(item); }
    // -1, 0 or 1 by the two items' sort keys.
    int Compare(Item& a, Item& b) const;

    void Insert(const std::shared_ptr<Item>& item);
    // The list itself, sorted first when it is dirty.
    const std::vector<std::shared_ptr<Item>>& Get();
    void Remove(const Item& item);
    void Change(const Item& item);
    void Clear();
    PackSortType SortType() const { return sortType; }
    bool Dirty() const { return dirty; }

    const bool lazy;

private:
    // Moves a changed item to its place by neighbour swaps, in one direction only.
    void Fit(const Item& item);
    std::size_t IndexOf(const Item& item) const;

    bool dirty = false;
    PackSortType sortType;
    std::vector<std::shared_ptr<Item>> itemList;
    Filter filter_;
};

} // namespace Vek::Module::Inventory
