// Every hero's item attribute lists: what the ridden horse and the worn seal add,
// and when the lists are recomputed.

#include "items/equipment/HeroItemProp.h"
#include "player/props/PropList.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Inventory::Testing {
namespace {

using namespace Horse::Testing;

// The horse and the seal take the rider's uid as their position. A soul's position is the horse's
// uid shifted left by four with the hole in the low bits.
constexpr std::uint32_t kRider = 12, kHorseUid = 900, kSoulUid = 950, kSecondSoulUid = 951, kSealUid = 970;

// Keeps the list's own order, so comparing the result checks the order of the attributes as well
// as their values.
std::vector<double> Values(const std::shared_ptr<Props::PropList>& list) {
    std::vector<double> values;
    for (const auto& prop : list->props()) values.push_back(prop->pvalue());
    return values;
}

class HeroItemPropTest : public HorseFixture {
protected:
    HeroItemPropTest() {
        props.pack = &pack;
        // The callback logs the hero and also passes the mark on to the lists under test; without
        // that second step a relocation would leave them stale.
        check.battlePointDirty = [this](std::uint32_t uid, int flags) {
            dirtyHeroes.push_back(uid);
            props.Dirty(uid, flags);
        };
    }
    HeroItemProp props;
};

// The souls sit in holes 2 and 4 of the ridden horse. Soul A gives 9 for its hole and then 11 for
// its level, while soul B gives only the 11 of its level.
TEST_F(HeroItemPropTest, SoulsInOpenedHolesAddTheirHoleAttributeBeforeTheirLevel) {
    List(Record(kAwakened, kHorseUid, {0x01}, kRider),
         Record(kSoulA, kSoulUid, {0x01000000}, kHorseUid << 4 | 2u),
         Record(kSoulB, kSecondSoulUid, {0x01000000}, kHorseUid << 4 | 4u));
    const auto lists = props.GetPropItems(kRider);
    // The horse's key 1, its awakening attribute, soul A's hole and level, soul B's level.
    EXPECT_EQ(Values(lists[1]), (std::vector<double>{1, 50, 9, 11, 11}));
    EXPECT_TRUE(lists[0]->props().empty()) << "no equipment yet";
    EXPECT_TRUE(lists[2]->props().empty()) << "no seal worn";
}

TEST_F(HeroItemPropTest, TheSealListIsTheWornSealsAttributes) {
    List(Record(kSeal, kSealUid, {1, 0x0101, 0}, kRider));
    const auto lists = props.GetPropItems(kRider);
    ASSERT_EQ(lists[2]->props().size(), 2u);
    EXPECT_EQ(Values(lists[2]), (std::vector<double>{10, 5})) << "HP before attack in the attribute order";
}

TEST_F(HeroItemPropTest, OneBatchRecomputesEachTouchedHeroOnce) {
    List(Record(kOrange, kHorseUid, {0x01}, kRider),
         Record(kSoulA, kSoulUid, {0x01000000}, kHorseUid << 4 | 1u));
    SingleHeroItemProp& bundle = props.Bundle(kRider);
    // Reading the lists once settles the new bundle, which starts dirty. The counter is attached
    // afterwards, so this first computation is not counted.
    props.GetPropItems(kRider);
    int recomputed = 0;
    bundle.OnChange = [&] { ++recomputed; };
    PB::S_Item_Relocate_0x32 move;
    // Targets and positions are parallel lists: entry n of one belongs to entry n of the other.
    // Position 0 puts both items in the pack.
    move.target = {kSoulUid, kHorseUid};
    move.position = {0, 0};
    Deliver(std::move(move));
    EXPECT_EQ(recomputed, 1) << "a soul and the horse of one rider moved in one batch";
    EXPECT_TRUE(props.GetPropItems(kRider)[1]->props().empty()) << "the hero rides nothing now";
}

// A mark for a hero without a bundle may be dropped, because a bundle made later starts with all
// bits set and computes everything on its first read.
TEST_F(HeroItemPropTest, MarkingAHeroWithoutBundleMakesNone) {
    props.Dirty(77, SingleHeroItemProp::DIRTY_ALL);
    props.DirtyAll();
    EXPECT_EQ(props.Bundles(), 0u);
    EXPECT_EQ(props.Bundle(77).dirtyBits(), SingleHeroItemProp::DIRTY_ALL)
        << "a new bundle starts fully dirty";
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
