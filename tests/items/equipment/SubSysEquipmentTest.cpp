// Equipment moving between the pack, heroes and bound slots, and the equipment list
// of a hero's item attributes.

#include "items/equipment/HeroItemProp.h"
#include "player/props/PropList.h"
#include "tests/items/equipment/EquipmentTestKit.h"

namespace Vek::Module::Inventory::Testing {
namespace {

constexpr std::uint32_t Worn(std::uint32_t hero, std::uint32_t slot) { return hero << 16 | slot; }
constexpr std::uint32_t kFirst = 5, kSecond = 7, kSwordUid = 600, kOtherUid = 601, kThirdUid = 602;

using SubSysEquipmentTest = EquipmentFixture;

TEST_F(SubSysEquipmentTest, ASwordMovedBetweenHeroesReportsBoth) {
    List(Record(kSword, kSwordUid, {0}, Worn(kFirst, 2)));
    ASSERT_TRUE(subsys.ToGetHeroEquipment(kFirst));
    EXPECT_TRUE(subsys.ToGetHeroEquipment(kFirst)->Equipments()[2]);
    Relocate(kSwordUid, Worn(kSecond, 2));
    EXPECT_FALSE(subsys.ToGetHeroEquipment(kFirst)->Equipments()[2]);
    EXPECT_EQ(subsys.ToGetHeroEquipment(kSecond)->Equipments()[2], model.Item(kSwordUid));
    EXPECT_EQ(dirtyHeroes, (std::vector<std::uint32_t>{kFirst, kSecond}));
}

TEST_F(SubSysEquipmentTest, BindingFromThePackReportsNoEquipmentChange) {
    List(Record(kSword, kSwordUid, {0}));
    EXPECT_EQ(subsys.TopEquip(2), model.Item(kSwordUid));
    Relocate(kSwordUid, Worn(kFirst, 15));
    EXPECT_FALSE(subsys.TopEquip(2));
    EXPECT_EQ(subsys.ToGetHeroEquipment(kFirst)->YokedEquip()[0], model.Item(kSwordUid));
    EXPECT_TRUE(dirtyHeroes.empty());
}

TEST_F(SubSysEquipmentTest, TheTopOfASlotIsTheHighestGradeLastInserted) {
    List(Record(kPlainSword, kThirdUid, {0}));
    Relocate(kThirdUid, Worn(kFirst, 2));
    List(Record(kSword, kSwordUid, {0}), Record(kPlainSword, kThirdUid, {0}));
    EXPECT_EQ(subsys.TopEquip(2), model.Item(kSwordUid)) << "grade 4 before grade 0";
    List(Record(kSword, kSwordUid, {0}), Record(kSword, kOtherUid, {0}));
    EXPECT_EQ(subsys.TopEquip(2)->UniqueId(), kOtherUid) << "of equal grades the one inserted last";
}

TEST_F(SubSysEquipmentTest, TheEquipmentListHoldsTheWornTotals) {
    List(Record(kSword, kSwordUid, {10}, Worn(kFirst, 2)));
    HeroItemProp props;
    props.equipment = &subsys;
    const auto lists = props.GetPropItems(kFirst);
    ASSERT_EQ(lists[0]->props().size(), 1u);
    EXPECT_DOUBLE_EQ(lists[0]->props()[0]->pvalue(), 100 + 15) << "base HP and the enhance row's HP × 1.5";
    EXPECT_TRUE(props.GetPropItems(kSecond)[0]->props().empty());
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
