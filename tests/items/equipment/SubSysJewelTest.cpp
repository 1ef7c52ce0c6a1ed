// Jewels moving between the pack and sockets: the mounted list in position order,
// the pack's counts and experience pools per type, the hosts told, and the mounted
// jewels in the equipment's totals.

#include "heroes/core/HeroPropCalculator.h"
#include "items/jewels/JewelDetail.h"
#include "tests/items/equipment/EquipmentTestKit.h"

namespace Vek::Module::Inventory::Testing {
namespace {

// The sword's uid is also the host number in the positions of its jewels, shifted left by three
// above the socket.
constexpr std::uint32_t kJewelHero = 5, kJewelSwordUid = 600, kSecondSword = 601;

// Keeps the order of the list, which is what the position tests compare.
std::vector<std::uint32_t> Uids(const std::vector<std::shared_ptr<JewelItem>>& jewels) {
    std::vector<std::uint32_t> uids;
    for (const auto& jewel : jewels) uids.push_back(jewel->UniqueId());
    return uids;
}

// Records the host numbers the jewel sub-system tells an accessory model.
class HostLog final : public IJewelHost {
public:
    // The two kinds of report go into separate logs, so a changed socket cannot be mistaken for a
    // changed attribute.
    void EquipJewelChange(std::int64_t host) override { changed.push_back(host); }
    void EquipJewelAttrChange(std::int64_t host) override { attrs.push_back(host); }
    std::vector<std::int64_t> changed, attrs;
};

class SubSysJewelTest : public EquipmentFixture {
protected:
    // Puts the log in place of the accessory model only; the rest of the jewel sub-system's wiring
    // stays as the base fixture made it.
    SubSysJewelTest() { jewels.accessoryModel = &accessories; }
    HostLog accessories;
};

// The list is sorted by position, not by uid or arrival. The jewels start at 81, 88 and 90; moving
// jewel 700 from 81 to 96 takes it from the front to the end.
TEST_F(SubSysJewelTest, AMoveBetweenSocketsKeepsThePositionOrder) {
    List(Record(kRuby, 700, {0x01000000}, 10 << 3 | 1), Record(kRuby, 701, {0x01000000}, 11 << 3 | 0),
         Record(kRuby, 702, {0x01000000}, 11 << 3 | 2));
    EXPECT_EQ(Uids(jewels.ItemList()), (std::vector<std::uint32_t>{700, 701, 702}));
    Relocate(700, 12 << 3 | 0);
    EXPECT_EQ(Uids(jewels.ItemList()), (std::vector<std::uint32_t>{701, 702, 700}));
    EXPECT_TRUE(jewels.GetEquipJewels(10).empty());
    EXPECT_EQ(Uids(jewels.GetEquipJewels(11)), (std::vector<std::uint32_t>{701, 702}));
    EXPECT_EQ(Uids(jewels.GetEquipJewels(12)), (std::vector<std::uint32_t>{700}));
    // The accessory model hears both positions, the old first.
    EXPECT_EQ(accessories.changed, (std::vector<std::int64_t>{10 << 3 | 1, 12 << 3 | 0}));
}

// A socketed jewel told again keeps its one place in the host's ordered list.
TEST_F(SubSysJewelTest, AJewelAddedAgainKeepsItsOnePlaceInItsHostsList) {
    List(Record(kRuby, 701, {0x01000000}, 11 << 3 | 0), Record(kRuby, 702, {0x01000000}, 11 << 3 | 2));
    // Adds a jewel that is already listed. Inserting without first looking for it would put 701 in
    // the list twice.
    jewels.Add(model.Item(701));
    EXPECT_EQ(Uids(jewels.GetEquipJewels(11)), (std::vector<std::uint32_t>{701, 702}));
}

// Experience 0x1E and 0x32, 30 and 50, make a pool of 80. Mounting the first jewel takes both its
// count and its 30 away, and taking it out again restores them; if only one of the two followed
// the move, they would drift apart.
TEST_F(SubSysJewelTest, ThePackCountsAndPoolsExperiencePerType) {
    List(Record(kRuby, 700, {0x0100001E}), Record(kRuby, 701, {0x01000032}));
    EXPECT_EQ(jewels.JewelInPack(kJewelType), 2);
    EXPECT_EQ(jewels.PoolExp(kJewelType), 80);
    EXPECT_TRUE(jewels.HasJewel());
    Relocate(700, kJewelSwordUid << 3);
    EXPECT_EQ(jewels.JewelInPack(kJewelType), 1);
    EXPECT_EQ(jewels.PoolExp(kJewelType), 50);
    // Position 0 is the pack, so this takes the jewel out of its socket.
    Relocate(700, 0);
    EXPECT_EQ(jewels.JewelInPack(kJewelType), 2);
    EXPECT_EQ(jewels.PoolExp(kJewelType), 80);
    EXPECT_TRUE(jewels.ItemList().empty());
}

// A free socket and a jewel in the pack are not enough: the pack's jewel must be of a type the
// piece does not carry yet. With the mounted ruby taken out, the same pack becomes usable.
TEST_F(SubSysJewelTest, AJewelInTheHostIsNoJewelAvailableForIt) {
    List(Record(kSword, kJewelSwordUid, {0}, kJewelHero << 16 | 2),
         Record(kRuby, 700, {0x01000000}, kJewelSwordUid << 3), Record(kRuby, 701, {0x01000000}));
    const auto sword = std::dynamic_pointer_cast<EquipmentItem>(model.Item(kJewelSwordUid));
    EXPECT_FALSE(jewels.HasJewelAvail(*sword)) << "the pack holds only the type the sword carries";
    Relocate(700, 0);
    EXPECT_TRUE(jewels.HasJewelAvail(*sword));
}

TEST_F(SubSysJewelTest, AMountedJewelEntersTheWearersTotalsAndJewelWords) {
    // The second word is 3 craft points, just enough for craft level 1. The ruby starts in the
    // pack, so the sword's first totals are read without it.
    List(Record(kSword, kJewelSwordUid, {0}, kJewelHero << 16 | 2), Record(kRuby, 700, {0x01000000, 3}));
    const auto sword = std::dynamic_pointer_cast<EquipmentItem>(model.Item(kJewelSwordUid));
    EXPECT_EQ(Values(sword->TotalProp()), (std::vector<double>{100})) << "the base HP alone";
    // Cleared so that the log shows only what mounting the jewel reports.
    dirtyHeroes.clear();
    Relocate(700, kJewelSwordUid << 3 | 1);
    // The ruby's 60 HP raised by its craft level 1 bonus of 10 %.
    ASSERT_EQ(sword->TotalProp().size(), 1u);
    // 60 × 1.1 is 66. The bonus is a floating point fraction, so the sum is compared with a small
    // tolerance.
    EXPECT_NEAR(sword->TotalProp()[0]->pvalue(), 100 + 66, 1e-4);
    // The index is the socket: the ruby went into socket 1, and its word is packed from its id,
    // craft level and promotion flags.
    EXPECT_EQ(sword->JewelDetails()[1], JewelDetail::JewelMin(kRuby, 1, 0));
    EXPECT_EQ(dirtyHeroes, (std::vector<std::uint32_t>{kJewelHero}));
}

// Another player's piece counts the jewels its words name in its battle point, and keeps
// no totals of its own.
TEST_F(SubSysJewelTest, AnotherPlayersWordsGiveTheirJewelsAndAnUnknownCraftLevelNoBonus) {
    // This sword is made directly and never enters the model, so its jewels exist only as packed
    // words.
    const auto sword = Make(kSword, {0});
    sword->JewelDetails(
        IJewel::Details{JewelDetail::JewelMin(kRuby, 1, 0), JewelDetail::JewelMin(kRuby, 31, 0)});
    std::vector<double> values(PropId::MAX, 0.0);
    // The sword's base 100, a ruby at craft level 1 with 66 and a ruby at craft level 31 with its
    // plain 60. Level 31 has no bonus entry and must count as no bonus rather than fail.
    values[PropId::HpAdd] = 100 + 66 + 60;
    // The expected battle point comes from the same calculator, so the test checks which
    // attributes go in and does not fix the formula.
    Hero::HeroPropCalculator::Calculate(values, 0, 0, Hero::HeroType::None);
    EXPECT_EQ(sword->BattlePoint(), static_cast<int>(values[PropId::BattlePoints]));
    EXPECT_TRUE(sword->TotalProp().empty()) << "no cached totals for words given from outside";
}

TEST_F(SubSysJewelTest, AccessoryPositionsListTheirJewelsAndTellTheModel) {
    // An accessory is named by its hero shifted left by two with its index below: hero 1 and index
    // 2 give 6. Jewel 701 at 1 << 8 | 7 belongs to index 0 of the same hero, so the two lists must
    // not mix.
    const std::int64_t accessory = 1 << 2 | 2;
    const auto socket4 = static_cast<std::uint32_t>(JewelPosition::Accessory(accessory, 4));
    List(Record(kRuby, 700, {0x01000000}, socket4), Record(kRuby, 701, {0x01000000}, 1 << 8 | 7));
    EXPECT_EQ(Uids(jewels.GetAccessoryJewels(accessory)), (std::vector<std::uint32_t>{700}));
    EXPECT_EQ(Uids(jewels.GetAccessoryJewels(1 << 2)), (std::vector<std::uint32_t>{701}));
    Relocate(700, 0);
    // Only the position that was left is told, since the pack is no place the accessory model
    // knows.
    EXPECT_EQ(accessories.changed, (std::vector<std::int64_t>{socket4}));
}

// One jewel lies in the pack and one in a socket, so both the counts and the mounted list have
// something to lose.
TEST_F(SubSysJewelTest, LogoutEmptiesEverything) {
    List(Record(kRuby, 700, {0x0100001E}), Record(kRuby, 701, {0x01000000}, kSecondSword << 3));
    jewels.Logout();
    EXPECT_TRUE(jewels.ItemList().empty());
    EXPECT_FALSE(jewels.HasJewel());
    EXPECT_EQ(jewels.PoolExp(kJewelType), 0);
    EXPECT_FALSE(jewels.isInit);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
