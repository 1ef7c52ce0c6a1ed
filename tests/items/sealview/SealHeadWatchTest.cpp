// The seal side of the heads' red point: the seal a hero wears, its awakening row, its
// rise hint made as the seal window's own, the seal's changes and the seal moves passed
// on; the watchers on head templates use it while it exists.

#include "items/core/ItemModel.h"
#include "items/sealview/SealHeadWatch.h"
#include "tests/items/seals/SealTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Seal::Testing {
namespace {

constexpr std::uint32_t kWatchedHero = 100;

TEST_F(SealFixture, TheSealWatchFindsTheWornSealAndPassesItsChangesOn) {
    Inventory::ItemModel items;
    items.factory = &factory;
    userData->Account.level = 30;
    const auto seal = Seal(kRed, 2, 3);
    SubSysSeal::Seals[static_cast<int>(kWatchedHero)] = seal;
    const auto stone = items.GetItemOrMake(static_cast<int>(kSealStone));
    ASSERT_NE(stone, nullptr);
    stone->SetCount(2);
    {
        SealPosChange moves;
        SealHeadWatch watch(&manager, &items, &moves);
        EXPECT_EQ(CommonUI::ISealWatchServices::installed, &watch);
        EXPECT_FALSE(watch.findSeal(kWatchedHero + 1)) << "a hero without a seal";
        const auto worn = watch.findSeal(kWatchedHero);
        ASSERT_TRUE(worn);
        EXPECT_EQ(worn->HasWeakUpConfig(), seal->sealWeakUpConfig() != nullptr);
        // The red seal's star 3 asks for the two stones held, level 30 and the slot at 3.
        const auto rise = watch.MakeUpgradesWatcher(worn);
        ASSERT_TRUE(rise);
        EXPECT_TRUE(rise->isHit());

        int changes = 0;
        std::vector<std::int64_t> moved;
        worn->onChange.Add([&changes] { ++changes; });
        watch.sealPosChange.Add([&moved](std::int64_t position) { moved.push_back(position); });
        seal->ApplyAttrs({2, 2, 0});
        EXPECT_EQ(changes, 1);
        EXPECT_FALSE(rise->isHit()) << "the slot fell below the next star's level";
        moves.Dispatch(static_cast<int>(kWatchedHero));
        EXPECT_EQ(moved, std::vector<std::int64_t>{kWatchedHero});
    }
    EXPECT_EQ(CommonUI::ISealWatchServices::installed, nullptr);
}

} // namespace
} // namespace Vek::Module::Seal::Testing
