// Equipment moving between the pack, heroes and bound slots, and the equipment list
// of a hero's item attributes.

#include "items/equipment/HeroItemProp.h"
#include "player/props/PropList.h"
#include "tests/items/equipment/EquipmentTestKit.h"

namespace Vek::Module::Inventory::Testing {
namespace {

// Two heroes and three item uids. A wear position is built from the hero's uid in the bits above
// 16 and the slot below them.
constexpr std::uint32_t kFirst = 5, kSecond = 7, kSwordUid = 600, kOtherUid = 601, kThirdUid = 602;

using SubSysEquipmentTest = EquipmentFixture;

// Both heroes need new totals, one for the loss and one for the gain. The log is compared in
// order, so the hero who loses the sword must be reported before the one who receives it.
TEST_F(SubSysEquipmentTest, ASwordMovedBetweenHeroesReportsBoth) {
    List(Record(kSword, kSwordUid, {0}, Worn(kFirst, 2)));
    // The lookup can answer null for a hero, so it is checked once before the lines below follow
    // the pointer.
    ASSERT_TRUE(subsys.ToGetHeroEquipment(kFirst));
    EXPECT_TRUE(subsys.ToGetHeroEquipment(kFirst)->Equipments()[2]);
    Relocate(kSwordUid, Worn(kSecond, 2));
    EXPECT_FALSE(subsys.ToGetHeroEquipment(kFirst)->Equipments()[2]);
    EXPECT_EQ(subsys.ToGetHeroEquipment(kSecond)->Equipments()[2], model.Item(kSwordUid));
    EXPECT_EQ(dirtyHeroes, (std::vector<std::uint32_t>{kFirst, kSecond}));
}

// Wear position 15 is the first bound slot and appears as index 0 of the bound list. The sword
// leaves the pack's candidates for slot 2, but nothing the hero wears has changed, so no hero is
// marked dirty.
TEST_F(SubSysEquipmentTest, BindingFromThePackReportsNoEquipmentChange) {
    List(Record(kSword, kSwordUid, {0}));
    EXPECT_EQ(subsys.TopEquip(2), model.Item(kSwordUid));
    Relocate(kSwordUid, Worn(kFirst, 15));
    EXPECT_FALSE(subsys.TopEquip(2));
    EXPECT_EQ(subsys.ToGetHeroEquipment(kFirst)->YokedEquip()[0], model.Item(kSwordUid));
    EXPECT_TRUE(dirtyHeroes.empty());
}

// Grade comes first and the order of insertion only breaks ties. In the mixed list the plain sword
// is inserted last and still loses to grade 4; with two grade 4 swords the later one wins.
TEST_F(SubSysEquipmentTest, TheTopOfASlotIsTheHighestGradeLastInserted) {
    List(Record(kPlainSword, kThirdUid, {0}));
    // Wears the plain sword first, so the next list has to bring it back from a hero to the pack's
    // candidates.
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
    // A hero who wears nothing still gets an equipment list, only without entries.
    EXPECT_TRUE(props.GetPropItems(kSecond)[0]->props().empty());
}

} // namespace
} // namespace Vek::Module::Inventory::Testing

namespace Vek::Module::Inventory::Testing {
namespace {

// Word 0 of a piece with a signet of type 1 at `level`.
constexpr std::uint32_t Signet(std::uint32_t level) { return 1u << 16 | level << 20; }

// Dresses one hero in plain swords that differ in their signets alone. The signet word keeps the
// type from bit 16 and the level from bit 20, so type 1 at level 5 is 0x510000.
class SignetSetTest : public EquipmentFixture {
protected:
    // Wears a sword in each listed slot with the signet levels given (0: no piece).
    void Wear(const std::vector<std::uint32_t>& levels) {
        // A complete list replaces the pieces of the previous case. A slot with level 0 is left
        // out of it, and so a sword worn there before is gone.
        PB::S_Item_List_0x30 list;
        list.ver = ++ver;
        for (std::uint32_t slot = 0; slot < levels.size(); ++slot)
            if (levels[slot] != 0)
                list.separate.push_back(
                    Record(kPlainSword, 700 + slot, {Signet(levels[slot])}, kFirst << 16 | slot));
        Deliver(std::move(list));
        props.equipment = &subsys;
        props.SetSignets(config.GetConfig<std::int32_t, PB::SignetConfig>().get());
    }
    // Marks the hero dirty itself because nothing in this fixture passes the equipment's changes
    // on to props; without it the lists of the previous case would be read again.
    double GroupHp() {
        props.Dirty(kFirst, SingleHeroItemProp::DIRTY_ALL);
        double hp = 0;
        // Only HP is summed. The plain swords and their own signets add none here, as the case
        // with five pieces shows by its 0, so the sum is the group bonus alone.
        for (const auto& prop : props.GetPropItems(kFirst)[0]->props())
            if (prop->id() == PropId::Hp) hp += prop->pvalue();
        return hp;
    }
    HeroItemProp props;
};

// All six slots must carry the signet, and the weakest one picks the row: a single level 3 among
// level 5 signets lowers the bonus from 90 to 40. A lowest level of 4 has no row and gives 0; it
// does not fall back to the row of level 3.
TEST_F(SignetSetTest, SixSignetsOfOneTypeGiveTheGroupRowOfTheLowestLevel) {
    const struct {
        const char* name;
        std::vector<std::uint32_t> levels;
        double hp;
    } cases[] = {
        {"six at 5", {5, 5, 5, 5, 5, 5}, 90},
        {"one at 3", {3, 5, 5, 5, 5, 5}, 40},
        {"five and an empty slot", {5, 5, 5, 5, 5, 0}, 0},
        {"a level without a group row", {4, 5, 5, 5, 5, 5}, 0},
    };
    for (const auto& c : cases) {
        Wear(c.levels);
        EXPECT_DOUBLE_EQ(GroupHp(), c.hp) << c.name;
    }
}

// Both swords carry the same signet word and differ only in their slot, 2 and 1. A row exists for
// slot 2 and gives 7, while slot 1 finds none and the piece adds nothing.
TEST_F(SignetSetTest, APiecesOwnSignetRowFollowsItsWearSlot) {
    List(Record(kPlainSword, 700, {Signet(5)}, kFirst << 16 | 2),
         Record(kPlainSword, 701, {Signet(5)}, kFirst << 16 | 1));
    const auto inSlot2 = std::dynamic_pointer_cast<EquipmentItem>(model.Item(700));
    const auto inSlot1 = std::dynamic_pointer_cast<EquipmentItem>(model.Item(701));
    ASSERT_TRUE(inSlot2->OwnsingetConfig());
    EXPECT_EQ(inSlot2->OwnsingetConfig()->id(), 3);
    EXPECT_EQ(Values(inSlot2->TotalProp()), (std::vector<double>{7}));
    EXPECT_FALSE(inSlot1->OwnsingetConfig());
    EXPECT_TRUE(inSlot1->TotalProp().empty());
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
