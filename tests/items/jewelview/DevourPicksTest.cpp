// The devour picks: a hand pick counts in the preview only once its icon has landed,
// and a pick taken back mid-flight adds nothing when its flight ends.

#include "items/jewels/JewelItem.h"
#include "items/jewelview/DevourPicks.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory {
namespace {

// Drives DevourPicks with jewels that carry just a uid and an experience value. A pick enters
// selected() at once, but it reaches devoured() and the counted experience when Land is called for
// it, or immediately through PickCounted. Unpick and Keep have to act on both lists, or a jewel no
// longer picked would still count.
std::shared_ptr<JewelItem> FoodJewel(std::uint32_t uid, std::uint32_t experience) {
    auto jewel = std::make_shared<JewelItem>();
    jewel->data->uid = uid;
    jewel->data->experience = experience;
    return jewel;
}

TEST(DevourPicksTest, AHandPickCountsOnlyOnceItsIconLands) {
    DevourPicks picks;
    const auto small = FoodJewel(1, 50), large = FoodJewel(2, 200);
    picks.Pick(small);
    picks.Pick(large);
    EXPECT_EQ(picks.selected().size(), 2u);
    EXPECT_EQ(picks.CountedExp(), 0) << "both still flying";
    // Landings need not follow the order of the picks: the second pick lands first and counts 200,
    // then the first brings the sum to 250.
    EXPECT_TRUE(picks.Land(large));
    EXPECT_EQ(picks.CountedExp(), 200);
    EXPECT_FALSE(picks.Land(large)) << "a second landing of the same pick counts nothing";
    EXPECT_TRUE(picks.Land(small));
    EXPECT_EQ(picks.CountedExp(), 250);
}

TEST(DevourPicksTest, APickTakenBackMidFlightAddsNothingWhenItLands) {
    DevourPicks picks;
    const auto jewel = FoodJewel(1, 80);
    picks.Pick(jewel);
    picks.Unpick(jewel);
    // Land returns false because the jewel is no longer picked, so a late flight cannot bring it
    // back.
    EXPECT_FALSE(picks.Land(jewel));
    EXPECT_TRUE(picks.selected().empty());
    EXPECT_EQ(picks.CountedExp(), 0);
}

TEST(DevourPicksTest, PruningAndTakingBackDropFromBothLists) {
    DevourPicks picks;
    const auto eaten = FoodJewel(1, 30), kept = FoodJewel(2, 40), flying = FoodJewel(3, 70);
    picks.PickCounted(eaten);
    picks.PickCounted(kept);
    picks.Pick(flying);
    EXPECT_EQ(picks.CountedExp(), 70) << "the automatic pick counts at once";
    // The predicate names what stays, and it compares pointers, not uids.
    picks.Keep([&eaten](const DevourPicks::Jewel& j) { return j != eaten; });
    EXPECT_EQ(picks.selected(), (std::vector<DevourPicks::Jewel>{kept, flying}));
    // The flying jewel is missing here because it has not landed, though it is still selected.
    EXPECT_EQ(picks.devoured(), (std::vector<DevourPicks::Jewel>{kept}));
    picks.Unpick(kept);
    EXPECT_EQ(picks.CountedExp(), 0);
    EXPECT_TRUE(picks.Land(flying));
    // This 70 is the flying jewel's own experience, not the 30 + 40 counted earlier: it outlived
    // the pruning and could still land.
    EXPECT_EQ(picks.CountedExp(), 70);
}

} // namespace
} // namespace Vek::Module::Inventory
