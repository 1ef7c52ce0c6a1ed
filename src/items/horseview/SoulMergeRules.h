#pragma once
// The soul shard merge window's decisions apart from its objects: which assembly rows of
// the three soul shards it lists, where the offered rows sit, the row a branch number
// picks, whether a product opens the count window, how many assemblies the shards held
// make, and the request words.

#include "items/horses/HorseSoulKinds.h"
#include "proto/ItemAssembleConfig.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Vek::Module::Inventory {
class ItemAssembleSet;
}

namespace Vek::Module::Horse::SoulMergeRules {

inline constexpr std::array<int, 3> useItemArr = {static_cast<int>(HorseSpecialType::HorseSoulShard), 325,
                                                  328};
inline constexpr float kRowHeight = 96.f, kRowX = -2.f, kFirstRowY = 117.f;

using Branch = Core::PB::ItemAssembleConfig;

bool IsSoulShard(int itemId);

// From the first row of `startId` to the end of the whole list (rows of later items
// included), every row whose material is one of the three soul shards, in list order.
std::vector<const Branch*> BranchWalk(const Inventory::ItemAssembleSet& set, int startId);

struct RowPlace {
    std::size_t index = 0; // the branch's index in the walk
    float x = kRowX, y = kFirstRowY;
};
// The rows the account level offers; a row below its level leaves its place free.
std::vector<RowPlace> OfferedRows(const std::vector<const Branch*>& branches, int accountLevel);

// Shards one soul merge takes: the smallest material count of the shard's rows; 1000
// without a row.
int MergeNumber(const Inventory::ItemAssembleSet& set, int shardId);

// The last row of the walk with that branch number, or null.
const Branch* RowOfBranch(const std::vector<const Branch*>& branches, int branch);

// The count window is offered for a product of constant list 97 while the shards held
// make at least one assembly.
bool OffersCount(const Branch& row, const std::vector<std::int32_t>& countProducts, std::int64_t held);

// Whole assemblies of `perAssembly` materials in `held`; 0 when `perAssembly` is 0.
int MostAssemblies(std::int64_t held, int perAssembly);

} // namespace Vek::Module::Horse::SoulMergeRules
