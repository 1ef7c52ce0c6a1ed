// The pack's ordered lists and the assembly watcher.

#include "tests/items/core/ItemTestKit.h"

namespace Vek::Module::Inventory::Testing {
namespace {

using PackListsTest = ItemFixture;
using P = PackSortType;

// Bread is delivered first and wine second. With equal stamps the later arrival goes in front, so
// a test that wants another order must set different stamps.
TEST_F(PackListsTest, EqualKeysPutTheLaterItemFirstInANonLazyList) {
    auto list = List(1, {Stack(kBread, 1), Stack(kWine, 1)});
    Deliver(std::move(list));
    // Pack_All orders by the newest stamp; both stamps are 0.
    EXPECT_EQ(Ids(P::Pack_All), (std::vector<std::uint32_t>{kWine, kBread}));
}

// A shard needs 10 for one assembly. At first only the shield has enough, with 12 against 3. The
// change turns this round to 15 swords and 2 shields, and the order must follow.
TEST_F(PackListsTest, ALazyListIsSortedWhenReadAndOnlyThen) {
    Deliver(List(1, {Stack(kSword, 3), Stack(kShield, 12)}));
    EXPECT_EQ(Ids(P::Pack_EquipAssemble), (std::vector<std::uint32_t>{kShield, kSword}))
        << "shards that can be assembled come first";
    Deliver(Change({Stack(kSword, 15), Stack(kShield, 2)}));
    EXPECT_EQ(Ids(P::Pack_EquipAssemble), (std::vector<std::uint32_t>{kSword, kShield}));
}

TEST_F(PackListsTest, AnItemAddedBeforeLoadEndStandsOnceInALazyList) {
    // The way a sub-system whose load has ended hands its pack items over on a later full list.
    Deliver(List(1, {Stack(kSword, 3)}));
    const ItemPtr shard = model.Item(kSword);
    ASSERT_TRUE(shard);
    // Logging out only the pack leaves the model holding the shard, so the same object can be
    // added again before LoadEnd.
    pack.Logout();
    pack.Add(shard);
    pack.LoadEnd();
    EXPECT_EQ(Ids(P::Pack_EquipAssemble), (std::vector<std::uint32_t>{kSword}));
    EXPECT_EQ(Ids(P::Pack_All), (std::vector<std::uint32_t>{kSword}));
}

// Each group sums whole assemblies per shard: 25 / 10 gives 2 swords, 9 / 10 no shield and 19 / 20
// no hero. One more hero shard makes 20 / 20 = 1, and the total raised goes from 2 to 3.
TEST_F(PackListsTest, TheWatcherCountsPossibleAssembliesPerGroup) {
    std::vector<std::pair<int, int>> raised;
    awatch.assembleChange->AddListener(
        [&](int total, int breakable) { raised.emplace_back(total, breakable); });
    Deliver(List(1, {Stack(kSword, 25), Stack(kShield, 9), Stack(kHeroShard, 19), Stack(kSealShard, 50)}));
    awatch.Check();
    EXPECT_EQ(awatch.AssemEquip(), 2);
    EXPECT_EQ(awatch.AssemHero(), 0);
    EXPECT_EQ(awatch.AssemSeal(), 0) << "a seal shard of colour 4 is not watched";
    Deliver(Change({Stack(kHeroShard, 20)}));
    EXPECT_EQ(awatch.AssemHero(), 1);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised.back(), (std::pair<int, int>{3, 0}));
    Deliver(Change({Stack(kBread, 1)}));
    EXPECT_EQ(raised.size(), 2u) << "no shard changed, nothing counted";
}

TEST_F(PackListsTest, OnlyTheBatchThatTouchesThePackRaisesItsSignal) {
    Deliver(List(1, {Stack(kBread, 1)}));
    // The full list raises the signal too, so the test counts from here and not from 0.
    const int afterList = packChanges;
    Deliver(Change({}));
    EXPECT_EQ(packChanges, afterList);
    Deliver(Change({Stack(kWine, 2)}));
    EXPECT_EQ(packChanges, afterList + 1);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
