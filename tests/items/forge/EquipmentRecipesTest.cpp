// Equipment finds its break, melt and disruption recipes by branch, which is what puts
// it on the break, melt and disruption lists.

#include "items/core/ItemAssembleSet.h"
#include "items/equipment/EquipmentItem.h"
#include "proto/Codec.h"
#include "proto/ItemAssembleSet.h"

#include <gtest/gtest.h>

namespace Vek::Module::Forge {
namespace {

using Inventory::EquipmentItem;
using Inventory::ItemAssembleSet;
namespace PB = Core::PB;
// Encodes a small recipe table, parses it back as the game's recipe set and asks equipment which
// branches it has rows for. The rows are matched by item id when they are attached, and each
// question after that names a branch.
constexpr std::uint32_t kIronSword = 2001;

TEST(EquipmentAssembleRowsTest, EachRecipeBranchOfTheItemIdCountsAndNoOther) {
    PB::ItemAssembleSet rows;
    // Two rows share the item id but have a single key entry, which points at position 0. The melt
    // row at position 1 must therefore be found from there and not through a key of its own.
    for (const int branch : {0, 1}) {
        PB::ItemAssembleConfig& row = rows.assembles.emplace_back();
        row.itemId(static_cast<std::int32_t>(kIronSword));
        row.branch(branch);
    }
    rows.itemKey.emplace_back().key(static_cast<std::int32_t>(kIronSword));
    rows.itemKey.back().value(0);
    ItemAssembleSet recipes;
    ASSERT_TRUE(recipes.ParseBytes(PB::Encode(rows)));
    EquipmentItem sword;
    sword.data.itemId = kIronSword;
    sword.AttachAssembleRows(&recipes);
    EXPECT_TRUE(sword.HasAssembleRow(0)) << "break";
    EXPECT_TRUE(sword.HasAssembleRow(1)) << "melt";
    EXPECT_FALSE(sword.HasAssembleRow(2)) << "no disruption row";
    // An item that had no rows attached answers no for a branch its id does have.
    EquipmentItem unplugged;
    unplugged.data.itemId = kIronSword;
    EXPECT_FALSE(unplugged.HasAssembleRow(0));
}

} // namespace
} // namespace Vek::Module::Forge
