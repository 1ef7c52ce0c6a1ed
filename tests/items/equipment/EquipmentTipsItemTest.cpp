// The tip's view of an equipment piece: what the equipment tip reads of the sword and
// its rows, and no view of an item that is no piece.

#include "items/equipment/EquipmentTipsItem.h"
#include "items/jewels/JewelDetail.h"
#include "tests/items/equipment/EquipmentTestKit.h"

namespace Vek::Module::Inventory::Testing {
namespace {

class EquipmentTipsItemTest : public EquipmentFixture {};

TEST_F(EquipmentTipsItemTest, TheSwordsTipReadsItsRowsAndOneJewelWordPerSocket) {
    const auto sword = Make(kSword, {0});
    sword->JewelDetails(
        IJewel::Details{JewelDetail::JewelMin(kRuby, 1, 0), JewelDetail::JewelMin(kRuby, 2, 0)});
    const auto tip = EquipmentTipsItem::Of(sword);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->EquipGrade(), 4);
    EXPECT_EQ(tip->EquipSocket(), 2);
    EXPECT_EQ(tip->JewelDetails(), (std::vector<std::uint64_t>{JewelDetail::JewelMin(kRuby, 1, 0),
                                                               JewelDetail::JewelMin(kRuby, 2, 0)}))
        << "the words past the sword's two sockets are left out";
    EXPECT_EQ(tip->SetId(), kSet);
    ASSERT_EQ(tip->BaseProp().size(), 1u);
    EXPECT_EQ(tip->BaseProp()[0].name, "attribute");
    EXPECT_EQ(tip->BaseProp()[0].valueText, "100");
    EXPECT_GT(tip->BattlePoint(), 0u) << "the base HP weighs in";
    EXPECT_EQ(tip->TipStyle(), sword->TipStyle());
}

TEST_F(EquipmentTipsItemTest, AJewelHasNoEquipmentView) {
    EXPECT_EQ(EquipmentTipsItem::Of(factory.Make(kRuby)), nullptr);
    EXPECT_EQ(EquipmentTipsItem::Of(nullptr), nullptr);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
