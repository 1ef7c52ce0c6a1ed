// The tip's views of an equipment piece and of a jewel: what the equipment tip reads of
// the sword and its rows (and of its fake count, where it stands for a material), what
// the jewel tip reads of a ruby, and no view of an item of another kind.

#include "items/equipment/EquipmentTipsItem.h"
#include "items/equipment/JewelTipsItem.h"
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

// A piece standing for a material shows the pieces held, not its own count of 1.
TEST_F(EquipmentTipsItemTest, TheTipCountsThePiecesFakeCount) {
    const auto sword = Make(kSword, {0});
    const auto tip = EquipmentTipsItem::Of(sword);
    ASSERT_NE(tip, nullptr);
    for (const std::int64_t held : {0, 3}) {
        sword->FakeCount = held;
        EXPECT_EQ(tip->FakeCount(), held);
    }
    EXPECT_EQ(tip->Count(), 1);
}

TEST_F(EquipmentTipsItemTest, AJewelHasNoEquipmentView) {
    EXPECT_EQ(EquipmentTipsItem::Of(factory.Make(kRuby)), nullptr);
    EXPECT_EQ(EquipmentTipsItem::Of(nullptr), nullptr);
}

TEST_F(EquipmentTipsItemTest, TheRubysTipReadsItsBaseAttributesAndPromotionSlots) {
    auto ruby = std::dynamic_pointer_cast<JewelItem>(factory.Make(kStarRuby));
    ASSERT_NE(ruby, nullptr);
    ruby->DecodePromotedPropAndLevel(0b101);
    const auto tip = JewelTipsItem::Of(ruby);
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(tip->BaseProp().size(), 1u);
    EXPECT_EQ(tip->BaseProp()[0].valueText, "100");
    EXPECT_EQ(tip->Level(), ruby->Level());
    EXPECT_EQ(tip->SignPromotProp(), ruby->SignPromotProp());
    const auto opened = ruby->PromotedPropOpened();
    EXPECT_EQ(tip->PromotedPropOpened(), (std::vector<bool>{opened[0], opened[1], opened[2]}));
    EXPECT_EQ(tip->TotalPromotedProps().size(), ruby->TotalPromotedProps().size());
    EXPECT_EQ(tip->TipStyle(), ruby->TipStyle());
    EXPECT_EQ(JewelTipsItem::Of(Make(kSword, {0})), nullptr) << "a piece is no jewel";
    EXPECT_EQ(JewelTipsItem::Of(nullptr), nullptr);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
