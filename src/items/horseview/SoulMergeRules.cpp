/*
 * Pure functions over the assembly table that decide what the merge window lists and permits.
 * BranchWalk collects the rows, OfferedRows places them and RowOfBranch finds one again by number;
 * the pointers they pass along point into the set's own rows, so the set must outlive them
 * unchanged.
 */
#include "items/horseview/SoulMergeRules.h"

#include "items/core/ItemAssembleSet.h"

#include <algorithm>

namespace Vek::Module::Horse::SoulMergeRules {

bool IsSoulShard(int itemId) {
    return std::find(useItemArr.begin(), useItemArr.end(), itemId) != useItemArr.end();
}

std::vector<const Branch*> BranchWalk(const Inventory::ItemAssembleSet& set, int startId) {
    std::vector<const Branch*> branches;
    // A negative index means the start id has no row, which gives an empty walk.
    const int first = set.FirstIndex(startId);
    if (first < 0) return branches;
    const std::vector<Branch>& rows = set.Rows();
    for (std::size_t i = static_cast<std::size_t>(first); i < rows.size(); ++i)
        if (IsSoulShard(rows[i].itemId())) branches.push_back(&rows[i]);
    return branches;
}

std::vector<RowPlace> OfferedRows(const std::vector<const Branch*>& branches, int accountLevel) {
    std::vector<RowPlace> places;
    for (std::size_t k = 0; k < branches.size(); ++k)
        if (accountLevel >= branches[k]->limitLevel())
            places.push_back({.index = k, .y = kFirstRowY - kRowHeight * static_cast<float>(k)});
    return places;
}

int MergeNumber(const Inventory::ItemAssembleSet& set, int shardId) {
    constexpr int kNoRow = 1000;
    const std::vector<const Branch*> rows = set.RowsOf(shardId);
    if (rows.empty()) return kNoRow;
    return (*std::min_element(
                rows.begin(), rows.end(),
                [](const Branch* a, const Branch* b) { return a->itemCount() < b->itemCount(); }))
        ->itemCount();
}

const Branch* RowOfBranch(const std::vector<const Branch*>& branches, int branch) {
    // Searching from the back makes the later row win when a branch number occurs twice.
    const auto found = std::find_if(branches.rbegin(), branches.rend(),
                                    [branch](const Branch* row) { return row->branch() == branch; });
    return found == branches.rend() ? nullptr : *found;
}

bool OffersCount(const Branch& row, const std::vector<std::int32_t>& countProducts, std::int64_t held) {
    if (row.targetItem.empty()) return false;
    const int product = row.targetItem.front().id();
    return std::find(countProducts.begin(), countProducts.end(), product) != countProducts.end() &&
           held >= row.itemCount();
}

int MostAssemblies(std::int64_t held, int perAssembly) {
    // Holding 7 at 3 each gives 2; the test on perAssembly prevents a division by zero, and a
    // negative count held gives 0.
    return perAssembly <= 0 ? 0 : static_cast<int>(std::max<std::int64_t>(0, held / perAssembly));
}

} // namespace Vek::Module::Horse::SoulMergeRules
