// The soul shard merge window's rules: the branch walk over the three soul shards, the
// rows the account level offers with their free places, the later row of a repeated
// branch, the count window's offer and its most assemblies, and the request words.

#include "items/core/ItemAssembleSet.h"
#include "items/horses/HorseIdentify.h"
#include "items/horseview/SoulMergeRules.h"
#include "proto/Codec.h"
#include "proto/ItemAssembleSet.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Module::Horse {
namespace {

namespace MergeRules = SoulMergeRules;

// Builds assemble tables from short row lists, passes them through the protobuf encoding into an
// ItemAssembleSet, and checks the soul shard merge rules against them. BranchWalk turns a set and
// a start material into a list of row pointers. OfferedRows and RowOfBranch then work on that list
// and OffersCount on one row of it, while MergeNumber reads the set directly. Each test that needs
// a table keeps its set in a named local for as long as it uses the rows. The request word test
// needs no table.
struct SoulBranchRow {
    int material, branch, count, product, limitLevel;
};

// Rows in the given order; each material's first row is its key.
Inventory::ItemAssembleSet SoulBranches(std::initializer_list<SoulBranchRow> rows) {
    Core::PB::ItemAssembleSet message;
    for (const SoulBranchRow& r : rows) {
        if (std::none_of(message.itemKey.begin(), message.itemKey.end(),
                         [&r](const auto& key) { return key.key() == r.material; })) {
            message.itemKey.emplace_back().key(r.material);
            // A key's value is the index of the material's first row, so the size is read before
            // that row is appended. With the five rows of the walk test the keys are 1001 at 0,
            // 298 at 1, 501 at 3 and 325 at 4.
            message.itemKey.back().value(static_cast<std::int32_t>(message.assembles.size()));
        }
        Core::PB::ItemAssembleConfig& row = message.assembles.emplace_back();
        row.itemId(r.material);
        row.branch(r.branch);
        row.itemCount(r.count);
        row.limitLevel(r.limitLevel);
        row.targetItem.emplace_back().id(r.product);
        row.targetItem.back().num(1);
    }
    Inventory::ItemAssembleSet set;
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    // After a failed parse the test still runs on with the set.
    EXPECT_TRUE(set.ParseBytes(Core::PB::Encode(message)));
    return set;
}

TEST(SoulMergeRulesTest, TheWalkRunsFromTheStartToTheEndKeepingOnlySoulShards) {
    const Inventory::ItemAssembleSet set = SoulBranches({{1001, 0, 10, 2001, 0},
                                                         {298, 1, 3, 4101, 0},
                                                         {298, 2, 5, 4102, 0},
                                                         {501, 0, 1, 502, 0},
                                                         {325, 1, 4, 4103, 30}});
    std::vector<int> walked;
    // The walk begins at row 1, the first row of 298. It skips 501 and goes on to 325, and the
    // 1001 row before the start is left out.
    for (const MergeRules::Branch* row : MergeRules::BranchWalk(set, 298))
        walked.push_back(row->itemId() * 10 + row->branch());
    EXPECT_EQ(walked, (std::vector<int>{2981, 2982, 3251}))
        << "later materials' rows included, others skipped";
    EXPECT_EQ(MergeRules::BranchWalk(set, 325).size(), 1u);
    EXPECT_TRUE(MergeRules::BranchWalk(set, 999).empty()) << "no row of the start item";
}

TEST(SoulMergeRulesTest, ARowBelowItsLevelLeavesItsPlaceFree) {
    const Inventory::ItemAssembleSet set =
        SoulBranches({{298, 1, 3, 4101, 0}, {298, 2, 3, 4102, 40}, {298, 3, 3, 4103, 10}});
    const auto branches = MergeRules::BranchWalk(set, 298);
    // At level 20 the limits 0 and 10 are met and 40 is not, so rows 0 and 2 are offered.
    const auto places = MergeRules::OfferedRows(branches, 20);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].index, 0u);
    EXPECT_FLOAT_EQ(places[0].y, 117.f);
    EXPECT_EQ(places[1].index, 2u);
    // The place follows the row's index in the walk, not its rank among the offered rows: row 2
    // sits 192 below row 0 although it is the second one offered.
    EXPECT_FLOAT_EQ(places[1].y, -75.f);
    EXPECT_FLOAT_EQ(places[1].x, -2.f);
    // A limit equal to the level counts as met, so level 40 brings in the row limited to 40.
    EXPECT_EQ(MergeRules::OfferedRows(branches, 40).size(), 3u);
}

TEST(SoulMergeRulesTest, ARepeatedBranchNumberPicksTheLaterRow) {
    const Inventory::ItemAssembleSet set = SoulBranches({{298, 1, 3, 4101, 0}, {325, 1, 4, 4103, 0}});
    const auto branches = MergeRules::BranchWalk(set, 298);
    ASSERT_NE(MergeRules::RowOfBranch(branches, 1), nullptr);
    // Both materials carry branch 1. The search covers the whole walk, so the row of 325 replaces
    // the earlier one of 298.
    EXPECT_EQ(MergeRules::RowOfBranch(branches, 1)->itemId(), 325);
    EXPECT_EQ(MergeRules::RowOfBranch(branches, 7), nullptr);
}

TEST(SoulMergeRulesTest, TheCountWindowIsForListedProductsAndOffersWholeAssemblies) {
    const Inventory::ItemAssembleSet set = SoulBranches({{298, 1, 3, 4101, 0}, {298, 2, 3, 4102, 0}});
    const auto branches = MergeRules::BranchWalk(set, 298);
    const std::vector<std::int32_t> listed{4101};
    EXPECT_TRUE(MergeRules::OffersCount(*branches[0], listed, 7));
    EXPECT_FALSE(MergeRules::OffersCount(*branches[0], listed, 2)) << "fewer shards than one assembly";
    EXPECT_FALSE(MergeRules::OffersCount(*branches[1], listed, 7)) << "a product outside the list";
    // Whole assemblies only: 7 shards at 3 each make 2 and leave 1 over.
    EXPECT_EQ(MergeRules::MostAssemblies(7, 3), 2);
    // A cost of 0 gives 0 assemblies instead of a division by zero.
    EXPECT_EQ(MergeRules::MostAssemblies(7, 0), 0);
    EXPECT_EQ(MergeRules::MostAssemblies(2, 3), 0);
}

TEST(SoulMergeRulesTest, OneMergeTakesTheSmallestCountOfTheShardsRows) {
    const Inventory::ItemAssembleSet set =
        SoulBranches({{298, 1, 5, 4101, 0}, {298, 2, 3, 4102, 0}, {325, 3, 2, 4103, 0}});
    // The smaller of 5 and 3 is taken. The count 2 of 325 is lower but belongs to another shard,
    // even though a walk from 298 would reach that row.
    EXPECT_EQ(MergeRules::MergeNumber(set, 298), 3);
    EXPECT_EQ(MergeRules::MergeNumber(set, 328), 1000) << "no row";
}

TEST(SoulMergeRulesTest, TheWordCarriesBranchCountAndMaterial) {
    // The material sits in the low bits, the count from bit 16 and the branch from bit 48. The
    // constants are 64 bits wide because a shift by 48 does not fit a 32-bit integer.
    EXPECT_EQ(HorseIdentify::SoulAssembleWord(298, 2, 0), (std::uint64_t{2} << 48) | 298u)
        << "once: no count bits";
    EXPECT_EQ(HorseIdentify::SoulAssembleWord(298, 1, 5),
              (std::uint64_t{1} << 48) | (std::uint64_t{5} << 16) | 298u);
}

} // namespace
} // namespace Vek::Module::Horse
