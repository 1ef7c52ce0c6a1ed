// Horses and souls bound to heroes and horses through the item messages.

#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "items/horses/HorseManager.h"
#include "proto/HeroConfig.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

// Rider ids double as item positions: a horse placed at position 12 is ridden by hero 12, and
// position 0 is the pack.
constexpr std::uint32_t kHorseRider = 12, kOtherRider = 35;
constexpr std::uint32_t kRiddenUid = 900, kPackHorseUid = 901, kWornSoulUid = 950, kSecondSoulUid = 951;

// A worn soul's position packs the horse's uid above four slot bits, so slot must stay within 0 to
// 15 or it would change the uid. For horse 900 and slot 2 this gives 900 * 16 + 2 = 14402.
constexpr std::uint32_t SoulAt(std::uint32_t horse, std::uint32_t slot) { return horse << 4 | slot; }

using HeroHorseTest = HorseFixture;

// The soul is listed first, so its relation has to exist before any horse or rider is known. The
// horse then fills in that same relation, which is why one relation is expected and not two.
TEST_F(HeroHorseTest, ASoulBeforeItsHorseWaitsInTheRelationTheHorseCompletes) {
    List(Record(kSoulA, kWornSoulUid, {0x01000000}, SoulAt(kRiddenUid, 2)),
         Record(kAwakened, kRiddenUid, {0x01}, kHorseRider));
    const HeroHorse::Ptr relation = HeroHorse::HeroHasHorse(kHorseRider);
    ASSERT_TRUE(relation);
    EXPECT_EQ(relation->horseId, static_cast<int>(kRiddenUid));
    EXPECT_EQ(relation->horse, Held<HorseItem>(kRiddenUid));
    EXPECT_EQ(relation->soulSlots, 6);
    // The awakening row grants two holes, and the first two entries of the constant say which
    // slots they are.
    EXPECT_EQ(relation->holeCount, (std::vector<int>{2, 5})) << "two holes from constant 76 = {2, 5, 7}";
    EXPECT_EQ(HeroHorse::relations.size(), 1u);
    EXPECT_EQ(relation->HorseSouls()[2], Held<HorseSoulItem>(kWornSoulUid));
    EXPECT_TRUE(Held<HorseSoulItem>(kWornSoulUid)->haveHole)
        << "the arriving horse marks the soul in its hole";
}

// Each slot owns one byte of soulDetail, counted from the low end. Type 3 in slot 2 is 0x03
// shifted by 16 bits, type 1 in slot 4 is 0x01 shifted by 32, and together they make 0x0100030000.
TEST_F(HeroHorseTest, SoulsInSlotsFillTheDetailBytesAndHoles) {
    List(Record(kAwakened, kRiddenUid, {0x01}, kHorseRider),
         Record(kSoulA, kWornSoulUid, {0x01000000}, SoulAt(kRiddenUid, 2)),
         Record(kSoulB, kSecondSoulUid, {0x01000000}, SoulAt(kRiddenUid, 4)));
    const HeroHorse::Ptr relation = HeroHorse::HeroHasHorse(kHorseRider);
    ASSERT_TRUE(relation);
    EXPECT_EQ(relation->soulDetail, 0x0100030000ull) << "type 3 in slot 2, type 1 in slot 4";
    EXPECT_EQ(relation->efficientSlots, 2);
    EXPECT_TRUE(Held<HorseSoulItem>(kWornSoulUid)->haveHole) << "slot 2 is a hole";
    EXPECT_FALSE(Held<HorseSoulItem>(kSecondSoulUid)->haveHole);
    EXPECT_EQ(HeroHorse::relations.size(), 1u) << "two souls list their relation once";

    // Position 0 sends the soul back to the pack. Only its own byte is cleared, so slot 4 still
    // reads type 1, and the soul loses its hole mark because that mark belongs to the slot it sat
    // in.
    Relocate(kWornSoulUid, 0);
    EXPECT_EQ(relation->soulDetail, 0x0100000000ull);
    EXPECT_FALSE(Held<HorseSoulItem>(kWornSoulUid)->haveHole);
    EXPECT_TRUE(souls.HorseSoulItems().contains(kWornSoulUid));
    // A soul's move is reported as false; a horse's move is reported as true.
    EXPECT_EQ(horseUpdates, (std::vector<bool>{false}));
    EXPECT_EQ(dirtyHeroes, (std::vector<std::uint32_t>{kHorseRider}))
        << "the rider's battle points are marked";
}

// The relation is built by hand and never enters the static list, so placing a soul must update
// its slots and totals without registering it there.
TEST_F(HeroHorseTest, ASoulPlacedInAnotherPlayersRelationCountsButListsNothing) {
    List(Record(kSoulA, kWornSoulUid, {0x01000000}));
    auto relation = std::make_shared<HeroHorse>();
    relation->soulSlots = 4;
    relation->PlaceHorseSoul(Held<HorseSoulItem>(kWornSoulUid), 2);
    // With four slots the valid ones are 0 to 3, so slot 6 is dropped and the soul placed in slot
    // 2 stays counted once.
    relation->PlaceHorseSoul(Held<HorseSoulItem>(kWornSoulUid), 6);
    EXPECT_EQ(relation->HorseSouls()[2], Held<HorseSoulItem>(kWornSoulUid));
    EXPECT_EQ(relation->soulDetail, 0x030000ull) << "type 3 in slot 2";
    EXPECT_EQ(relation->efficientSlots, 1) << "a slot past the horse's slots takes nothing";
    EXPECT_TRUE(HeroHorse::relations.empty()) << "the player's own relations stay as they were";
}

// Moving straight from rider 12 to rider 35 runs as an unbind followed by a bind. That explains
// two position changes and two dirty heroes, old rider first, but a single horse update for the
// one message.
TEST_F(HeroHorseTest, ARelocatedHorseLeavesOneRiderForTheOther) {
    List(Record(kOrange, kRiddenUid, {0x01}, kHorseRider));
    int changes = 0;
    HeroHorse::onHorsePositionChangeSuccess.Add(this, [&](bool, const auto&) { ++changes; });
    Relocate(kRiddenUid, kOtherRider);
    EXPECT_FALSE(HeroHorse::HeroHasHorse(kHorseRider));
    ASSERT_TRUE(HeroHorse::HeroHasHorse(kOtherRider));
    EXPECT_FALSE(horses.HorseItems().contains(kRiddenUid)) << "through the pack and out again";
    EXPECT_EQ(changes, 2) << "unbound, then bound";
    EXPECT_EQ(horseUpdates, (std::vector<bool>{true}));
    EXPECT_EQ(dirtyHeroes, (std::vector<std::uint32_t>{kHorseRider, kOtherRider}));
}

// A record without a position lands in the pack, so the horse is first found there and leaves it
// once a rider is set.
TEST_F(HeroHorseTest, RidingAPackHorseTakesItOutOfThePack) {
    List(Record(kBlue, kPackHorseUid, {0x01}));
    EXPECT_EQ(pack.GetItemSorted(Inventory::PackSortType::Pack_Horse).size(), 1u);
    Relocate(kPackHorseUid, kHorseRider);
    EXPECT_TRUE(pack.GetItemSorted(Inventory::PackSortType::Pack_Horse).empty());
    ASSERT_TRUE(HeroHorse::HeroHasHorse(kHorseRider));
    EXPECT_EQ(HeroHorse::HeroHasHorse(kHorseRider)->soulSlots, 4);
}

// A relation lives as long as either a rider or a soul holds it. Unriding leaves it with heroId 0,
// and taking off the last soul removes it.
TEST_F(HeroHorseTest, AnUnriddenHorseStaysListedUntilItsLastSoulLeaves) {
    List(Record(kOrange, kRiddenUid, {0x01}, kHorseRider),
         Record(kSoulA, kWornSoulUid, {0x01000000}, SoulAt(kRiddenUid, 0)));
    Relocate(kRiddenUid, 0);
    ASSERT_TRUE(HeroHorse::HorseIfEquipOrNot(kRiddenUid));
    EXPECT_EQ(HeroHorse::HorseIfEquipOrNot(kRiddenUid)->heroId, 0);
    Relocate(kWornSoulUid, 0);
    EXPECT_FALSE(HeroHorse::HorseIfEquipOrNot(kRiddenUid));
}

// Slot 5 fits a six-slot horse but not this four-slot one, while 15 is the highest value the four
// slot bits can carry. Both must leave the counters and the detail bytes untouched.
TEST_F(HeroHorseTest, ASlotPastTheHorsesSlotsIsIgnored) {
    List(Record(kBlue, kRiddenUid, {0x01}, kHorseRider),
         Record(kSoulA, kWornSoulUid, {0x01000000}, SoulAt(kRiddenUid, 5)),
         Record(kSoulB, kSecondSoulUid, {0x01000000}, SoulAt(kRiddenUid, 15)));
    const HeroHorse::Ptr relation = HeroHorse::HeroHasHorse(kHorseRider);
    ASSERT_TRUE(relation);
    EXPECT_EQ(relation->efficientSlots, 0) << "the blue horse has four slots; slot 15 is past every relation";
    EXPECT_EQ(relation->soulDetail, 0u);
}

// Relations and their listeners are static and outlive any one session, so clearing has to drop
// both.
TEST_F(HeroHorseTest, LogoutEmptiesTheRelations) {
    List(Record(kOrange, kRiddenUid, {0x01}, kHorseRider));
    HeroHorse::onHorseSoulPositionChangeSuccess.Add(this, [] {});
    HeroHorse::Clear();
    EXPECT_TRUE(HeroHorse::relations.empty());
    EXPECT_TRUE(HeroHorse::onHorseSoulPositionChangeSuccess.entries.empty());
}

TEST_F(HeroHorseTest, ASealPutOnAndTakenOffTellsItsHero) {
    std::vector<int> told;
    // The listener is in place before the listing, yet the three steps of listing, taking off and
    // putting back yield two calls, both naming hero 9.
    seals.sealPosChange->AddListener([&](int hero) { told.push_back(hero); });
    List(Record(kSeal, 970, {1, 0, 0}, 9));
    ASSERT_TRUE(Seal::SubSysSeal::findSeal(9));
    Relocate(970, 0);
    EXPECT_FALSE(Seal::SubSysSeal::findSeal(9));
    // A null predicate means no filter, so the seal that was taken off is returned.
    EXPECT_EQ(seals.GetPackItem(nullptr).size(), 1u);
    EXPECT_TRUE(seals.GetPackItem([](const Seal::SealItem& seal) { return seal.Stars() > 3; }).empty())
        << "the seal picker's predicate applies";
    Relocate(970, 9);
    EXPECT_EQ(told, (std::vector<int>{9, 9}));
}

TEST_F(HeroHorseTest, TheHorseQueriesReadTheirTablesAndTheShardRecipe) {
    // The fixture leaves this pointer unset, and the table queries below need it.
    horses.configManager = &config;
    std::vector<int> orange;
    for (const HorseInfoConfig* row : horses.OrangeHorse()) orange.push_back(row->id());
    // Horses of colour 5 are returned in the order of the horse table; the blue one between them
    // has colour 3 and is skipped.
    EXPECT_EQ(orange, (std::vector<int>{static_cast<int>(kOrange), static_cast<int>(kAwakened)}));
    ASSERT_EQ(horses.horseAwakeList().size(), 1u);
    EXPECT_EQ(horses.horseAwakeList()[0]->awakeHorseId(), static_cast<int>(kAwakened));
    // The fixture was built without shards, so there is no recipe to read and -1 stands for that.
    EXPECT_EQ(horses.GetHorseShardNeedNumber(), -1) << "no recipe for the horse shard";
}

std::shared_ptr<Hero::HeroInfo> HeroOf(std::uint32_t uid) {
    // The row is static so that it outlives every hero built from it.
    static const Core::PB::HeroConfig row;
    auto hero = std::make_shared<Hero::HeroInfo>();
    hero->heroVO = std::make_unique<Hero::HeroVO>(row);
    hero->heroVO->uid(uid);
    return hero;
}

TEST_F(HeroHorseTest, EveryRiderTakesItsHorsesSkillEffectsAndTheSecondSkillsAfterABar) {
    // The third attribute word, 7, selects the second skill row whose effect is d. It is joined to
    // the horse's own a,b with a bar.
    List(Record(kOrange, kRiddenUid, {0x01, 0, 7}, kHorseRider),
         Record(kBlue, kPackHorseUid, {0x01}, kOtherRider));
    Hero::UserHeroData roster;
    roster.InitHeros({HeroOf(kHorseRider), HeroOf(kOtherRider), HeroOf(77)});
    HorseManager manager;
    manager.heroes = &roster;
    manager.InitAllHeroes();
    EXPECT_EQ(roster.Find(kHorseRider)->horseSkillEffect(), "a,b|d");
    EXPECT_EQ(roster.Find(kOtherRider)->horseSkillEffect(), "c") << "no second skill, nothing appended";
    EXPECT_EQ(roster.Find(77)->horseSkillEffect(), "");
    // Clearing looks at the current relation first, so a hero who is still riding keeps the
    // effects.
    manager.ClearHorseSkill(kHorseRider);
    EXPECT_EQ(roster.Find(kHorseRider)->horseSkillEffect(), "a,b|d") << "he still rides";
    // Unriding leaves the hero without the horse's skills; another run keeps it so.
    Relocate(kRiddenUid, 0);
    manager.ClearHorseSkill(kHorseRider);
    manager.InitAllHeroes();
    EXPECT_EQ(roster.Find(kHorseRider)->horseSkillEffect(), "");
    EXPECT_EQ(roster.Find(kOtherRider)->horseSkillEffect(), "c") << "the other rider keeps its horse's";
    manager.Logout();
    EXPECT_TRUE(HeroHorse::relations.empty());
}

} // namespace
} // namespace Vek::Module::Horse::Testing
