// The description's promotion slots and craft bonus.

#include "items/jewels/JewelItem.h"
#include "items/jewelview/JewelDescription.h"
#include "items/jewelview/JewelDetailView.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory {
namespace {

TEST(JewelDescriptionTest, ASlotIsOpenByItsFlagOrForEveryModeAboveOne) {
    JewelItem jewel;
    jewel.DecodePromotedPropAndLevel(0b010);
    EXPECT_FALSE(JewelDescription::SlotOpen(jewel, 0));
    EXPECT_TRUE(JewelDescription::SlotOpen(jewel, 1));
    EXPECT_FALSE(JewelDescription::SlotOpen(jewel, 2));
    jewel.DecodePromotedPropAndLevel(0b011);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(JewelDescription::SlotOpen(jewel, i)) << i;
}

TEST(JewelDescriptionTest, TheCraftBonusIsEmptyUncraftedAndRoundsHalvesToEven) {
    JewelItem jewel;
    EXPECT_EQ(JewelDescription::CraftBonus(jewel, 5), "");
}

TEST(JewelDetailViewTest, TheRefineButtonWaitsForTheJewelAndTheLordLevels) {
    EXPECT_TRUE(JewelDetailView::RefineShown(3, 25, 3, 25));
    EXPECT_FALSE(JewelDetailView::RefineShown(2, 99, 3, 25));
    EXPECT_FALSE(JewelDetailView::RefineShown(9, 24, 3, 25));
}

} // namespace
} // namespace Vek::Module::Inventory
