// Horses and souls bound to heroes and horses through the item messages.

#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "items/horses/HorseManager.h"
#include "proto/HeroConfig.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

constexpr std::uint32_t kRider = 12, kOtherRider = 35;
constexpr std::uint32_t kHorseUid = 900, kPackHorseUid = 901, kSoulUid = 950, kSecondSoulUid = 951;

constexpr std::uint32_t SoulAt(std::uint32_t horse, std::uint32_t slot) { return horse << 4 | slot; }

using HeroHorseTest = HorseFixture;

TEST_F(HeroHorseTest, ASoulBeforeItsHorseWaitsInTheRelationTheHorseCompletes) {
    List(Record(kSoulA, kSoulUid, {0x01000000}, SoulAt(kHorseUid, 2)),
         Record(kAwakened, kHorseUid, {0x01}, kRider));
    const HeroHorse::Ptr relation = HeroHorse::HeroHasHorse(kRider);
    ASSERT_TRUE(relation);
    EXPECT_EQ(relation->horseId, static_cast<int>(kHorseUid));
    EXPECT_EQ(relation->horse, Held<HorseItem>(kHorseUid));
    EXPECT_EQ(relation->soulSlots, 6);
    EXPECT_EQ(relation->holeCount, (std::vector<int>{2, 5})) << "two holes from constant 76 = {2, 5, 7}";
    EXPECT_EQ(HeroHorse::relations.size(), 1u);
    EXPECT_EQ(relation->HorseSouls()[2], Held<HorseSoulItem>(kSoulUid));
    EXPECT_TRUE(Held<HorseSoulItem>(kSoulUid)->haveHole) << "the arriving horse marks the soul in its hole";
}

TEST_F(HeroHorseTest, SoulsInSlotsFillTheDetailBytesAndHoles) {
    List(Record(kAwakened, kHorseUid, {0x01}, kRider),
         Record(kSoulA, kSoulUid, {0x01000000}, SoulAt(kHorseUid, 2)),
         Record(kSoulB, kSecondSoulUid, {0x01000000}, SoulAt(kHorseUid, 4)));
    const HeroHorse::Ptr relation = HeroHorse::HeroHasHorse(kRider);
    ASSERT_TRUE(relation);
    EXPECT_EQ(relation->soulDetail, 0x0100030000ull) << "type 3 in slot 2, type 1 in slot 4";
    EXPECT_EQ(relation->efficientSlots, 2);
    EXPECT_TRUE(Held<HorseSoulItem>(kSoulUid)->haveHole) << "slot 2 is a hole";
    EXPECT_FALSE(Held<HorseSoulItem>(kSecondSoulUid)->haveHole);
    EXPECT_EQ(HeroHorse::relations.size(), 1u) << "two souls list their relation once";

    Relocate(kSoulUid, 0);
    EXPECT_EQ(relation->soulDetail, 0x0100000000ull);
    EXPECT_FALSE(Held<HorseSoulItem>(kSoulUid)->haveHole);
    EXPECT_TRUE(souls.HorseSoulItems().contains(kSoulUid));
    EXPECT_EQ(horseUpdates, (std::vector<bool>{false}));
    EXPECT_EQ(dirtyHeroes, (std::vector<std::uint32_t>{kRider})) << "the rider's battle points are marked";
}

TEST_F(HeroHorseTest, ARelocatedHorseLeavesOneRiderForTheOther) {
    List(Record(kOrange, kHorseUid, {0x01}, kRider));
    int changes = 0;
    HeroHorse::onHorsePositionChangeSuccess.Add(this, [&](bool, const auto&) { ++changes; });
    Relocate(kHorseUid, kOtherRider);
    EXPECT_FALSE(HeroHorse::HeroHasHorse(kRider));
    ASSERT_TRUE(HeroHorse::HeroHasHorse(kOtherRider));
    EXPECT_FALSE(horses.HorseItems().contains(kHorseUid)) << "through the pack and out again";
    EXPECT_EQ(changes, 2) << "unbound, then bound";
    EXPECT_EQ(horseUpdates, (std::vector<bool>{true}));
    EXPECT_EQ(dirtyHeroes, (std::vector<std::uint32_t>{kRider, kOtherRider}));
}

TEST_F(HeroHorseTest, RidingAPackHorseTakesItOutOfThePack) {
    List(Record(kBlue, kPackHorseUid, {0x01}));
    EXPECT_EQ(pack.GetItemSorted(Inventory::PackSortType::Pack_Horse).size(), 1u);
    Relocate(kPackHorseUid, kRider);
    EXPECT_TRUE(pack.GetItemSorted(Inventory::PackSortType::Pack_Horse).empty());
    ASSERT_TRUE(HeroHorse::HeroHasHorse(kRider));
    EXPECT_EQ(HeroHorse::HeroHasHorse(kRider)->soulSlots, 4);
}

TEST_F(HeroHorseTest, AnUnriddenHorseStaysListedUntilItsLastSoulLeaves) {
    List(Record(kOrange, kHorseUid, {0x01}, kRider),
         Record(kSoulA, kSoulUid, {0x01000000}, SoulAt(kHorseUid, 0)));
    Relocate(kHorseUid, 0);
    ASSERT_TRUE(HeroHorse::HorseIfEquipOrNot(kHorseUid));
    EXPECT_EQ(HeroHorse::HorseIfEquipOrNot(kHorseUid)->heroId, 0);
    Relocate(kSoulUid, 0);
    EXPECT_FALSE(HeroHorse::HorseIfEquipOrNot(kHorseUid));
}

TEST_F(HeroHorseTest, ASlotPastTheHorsesSlotsIsIgnored) {
    List(Record(kBlue, kHorseUid, {0x01}, kRider),
         Record(kSoulA, kSoulUid, {0x01000000}, SoulAt(kHorseUid, 5)),
         Record(kSoulB, kSecondSoulUid, {0x01000000}, SoulAt(kHorseUid, 15)));
    const HeroHorse::Ptr relation = HeroHorse::HeroHasHorse(kRider);
    ASSERT_TRUE(relation);
    EXPECT_EQ(relation->efficientSlots, 0) << "the blue horse has four slots; slot 15 is past every relation";
    EXPECT_EQ(relation->soulDetail, 0u);
}

TEST_F(HeroHorseTest, LogoutEmptiesTheRelations) {
    List(Record(kOrange, kHorseUid, {0x01}, kRider));
    HeroHorse::onHorseSoulPositionChangeSuccess.Add(this, [] {});
    HeroHorse::Clear();
    EXPECT_TRUE(HeroHorse::relations.empty());
    EXPECT_TRUE(HeroHorse::onHorseSoulPositionChangeSuccess.entries.empty());
}

TEST_F(HeroHorseTest, ASealPutOnAndTakenOffTellsItsHero) {
    std::vector<int> told;
    seals.sealPosChange->AddListener([&](int hero) { told.push_back(hero); });
    List(Record(kSeal, 970, {1, 0, 0}, 9));
    ASSERT_TRUE(Seal::SubSysSeal::findSeal(9));
    Relocate(970, 0);
    EXPECT_FALSE(Seal::SubSysSeal::findSeal(9));
    EXPECT_EQ(seals.GetPackItem(nullptr).size(), 1u);
    EXPECT_TRUE(seals.GetPackItem([](const Seal::SealItem& seal) { return seal.Stars() > 3; }).empty())
        << "the seal picker's predicate applies";
    Relocate(970, 9);
    EXPECT_EQ(told, (std::vector<int>{9, 9}));
}

TEST_F(HeroHorseTest, TheHorseQueriesReadTheirTablesAndTheShardRecipe) {
    horses.configManager = &config;
    std::vector<int> orange;
    for (const HorseInfoConfig* row : horses.OrangeHorse()) orange.push_back(row->id());
    EXPECT_EQ(orange, (std::vector<int>{static_cast<int>(kOrange), static_cast<int>(kAwakened)}));
    ASSERT_EQ(horses.horseAwakeList().size(), 1u);
    EXPECT_EQ(horses.horseAwakeList()[0]->awakeHorseId(), static_cast<int>(kAwakened));
    EXPECT_EQ(horses.GetHorseShardNeedNumber(), -1) << "no recipe for the horse shard";
}

std::shared_ptr<Hero::HeroInfo> HeroOf(std::uint32_t uid) {
    static const Core::PB::HeroConfig row;
    auto hero = std::make_shared<Hero::HeroInfo>();
    hero->heroVO = std::make_unique<Hero::HeroVO>(row);
    hero->heroVO->uid(uid);
    return hero;
}

TEST_F(HeroHorseTest, EveryRiderTakesItsHorsesSkillEffectsAndTheSecondSkillsAfterABar) {
    List(Record(kOrange, kHorseUid, {0x01, 0, 7}, kRider), Record(kBlue, kPackHorseUid, {0x01}, kOtherRider));
    Hero::UserHeroData roster;
    roster.InitHeros({HeroOf(kRider), HeroOf(kOtherRider), HeroOf(77)});
    HorseManager manager;
    manager.heroes = &roster;
    manager.InitAllHeroes();
    EXPECT_EQ(manager.horseSkillEffect(kRider), "a,b|d");
    EXPECT_EQ(manager.horseSkillEffect(kOtherRider), "c") << "no second skill, nothing appended";
    EXPECT_EQ(manager.horseSkillEffect(77), "");
    manager.Logout();
    EXPECT_TRUE(HeroHorse::relations.empty());
}

} // namespace
} // namespace Vek::Module::Horse::Testing
