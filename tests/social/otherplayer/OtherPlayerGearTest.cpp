// Another player's gear stream, horses and seals turned into item records per hero.

#include "items/accessories/AccessoryItem.h"
#include "items/equipment/EquipmentItem.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSoulItem.h"
#include "items/seals/SealItem.h"
#include "social/otherplayer/OtherPlayerGear.h"
#include "social/otherplayer/OtherPlayerMounts.h"
#include "tests/social/otherplayer/GearTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::OtherPlayer::Testing {
namespace {

// The fixture runs word streams through the real builder against the small tables and reads the
// records directly, without a window. Hero uids count from 1, while equipment and accessory slots
// count from 0.
class OtherPlayerGearTest : public ::testing::Test {
protected:
    std::shared_ptr<OtherPlayerGear> Build(std::vector<std::uint64_t> words, std::size_t heroes = 3) {
        return OtherPlayerGear::BuildFrom(gear.factory, Reply(std::move(words)), Heroes(heroes));
    }
    // Gives 0 for a missing group and for an empty slot alike, so a test can compare ids without
    // checking pointers first. The pieces' real ids start at 2001.
    static std::uint32_t IdAt(const OtherHeroEquip* group, std::size_t slot) {
        return group && group->equipment[slot] ? group->equipment[slot]->item->ItemId() : 0;
    }

    FactoryOver gear{GearBundle()};
};

TEST_F(OtherPlayerGearTest, AZeroWordEndsAHerosGroup) {
    const std::uint32_t a = kPiece, b = kPiece + 2;
    struct Case {
        std::vector<std::uint64_t> words;
        std::uint32_t first, second;
    };
    // In the second case the stream opens with a zero: the first hero has an empty group and the
    // piece still goes to the second one.
    for (const Case& c : {Case{{Head(a), 0, Head(b)}, a, b}, Case{{0, Head(b)}, 0, b}}) {
        const auto built = Build(c.words);
        // The number of groups follows the stream and not the three heroes passed in.
        ASSERT_EQ(built->equipList.size(), 2u);
        // At most one of the two slots is filled, so the sum is that piece's id. If the second
        // hero's piece leaked into the first group, the sum would be 2001 + 2003 = 4004.
        EXPECT_EQ(IdAt(built->GetHeroEquip(1), 0) + IdAt(built->GetHeroEquip(1), 2), c.first);
        EXPECT_EQ(IdAt(built->GetHeroEquip(2), 2), c.second);
    }
}

// Uid 1 is the first entry of the list. Zero, negative uids and those past the end give null, so
// callers have to check the result before using it.
TEST_F(OtherPlayerGearTest, UidsBelowOneAndPastTheGroupsHaveNoGroup) {
    const auto built = Build({Head(kPiece)});
    EXPECT_EQ(built->GetHeroEquip(0), nullptr);
    EXPECT_EQ(built->GetHeroEquip(-3), nullptr);
    // Three heroes were passed, but the stream never reached a second group, so uid 2 has none.
    EXPECT_EQ(built->GetHeroEquip(2), nullptr);
    EXPECT_NE(built->GetHeroEquip(1), nullptr);
}

TEST_F(OtherPlayerGearTest, JewelAndRefineWordsFollowTheHeadInOrder) {
    // Mask 0b101: the first word fills details 0 and 1, the second 4 and 5; then the
    // refine word (0: no refine attributes), then the next item's head.
    const auto built =
        Build({Head(kPiece, 0x31000A, 0b101, true), Pair(1, 2), Pair(5, 6), 0, Head(kPiece + 1)});
    const auto& piece = built->GetHeroEquip(1)->equipment[0];
    ASSERT_TRUE(piece);
    // Mask bit k stands for details 2k and 2k + 1. Bit 1 is clear, so no word is read for it and
    // details 2 and 3 stay 0.
    EXPECT_EQ(piece->jewels, (JewelDetails{1, 2, 0, 0, 5, 6}));
    EXPECT_EQ(piece->item->JewelDetails(), piece->jewels) << "the piece counts the jewels its words name";
    // Traced from 0x31000A: the low 16 bits are 0x000A, enhance 10; the next four bits are 1, the
    // signet type; the bits above them are 3, the signet level.
    EXPECT_EQ(piece->item->Enhance(), 10);
    EXPECT_EQ(piece->item->SignetType(), 1);
    EXPECT_EQ(piece->item->SignetLevel(), 3);
    EXPECT_TRUE(piece->item->props.empty());
    EXPECT_EQ(built->equipList.size(), 1u) << "the 0 was read as the refine word, not a group break";
    // The second piece arrives in its slot only if the head, two jewel words and one refine word
    // were counted exactly; one word more or less would misread its head.
    EXPECT_EQ(IdAt(built->GetHeroEquip(1), 1), kPiece + 1);
}

TEST_F(OtherPlayerGearTest, EachPieceTakesTheSignetRowOfItsOwnSlot) {
    // One tiger signet at grade 2 with a row per slot; each row names its own effect.
    Inventory::SignetSet signets;
    // The rows share type and grade and differ in position, so only the wear slot can choose
    // between them. Ids run from 1 to 6 for slots 0 to 5.
    for (int slot = 0; slot < 6; ++slot) {
        Inventory::SignetConfig row;
        row.id(slot + 1);
        row.type(1);
        row.grade(2);
        row.position(slot);
        row.Fx2("Fx_Tiger_" + std::to_string(slot));
        signets.Add(slot + 1, std::move(row));
    }
    const std::uint32_t tigerAtLevel2 = 1u << 16 | 2u << 20;
    const auto built = Build({Head(kPiece, tigerAtLevel2), Head(kPiece + 3, tigerAtLevel2)});
    // Two different slots are checked, so a lookup that took the same row for both pieces would
    // fail on one of them.
    for (const std::size_t slot : {0u, 3u}) {
        const auto& piece = built->GetHeroEquip(1)->equipment[slot];
        ASSERT_TRUE(piece) << slot;
        // The set is handed over after the build, so the row is looked up when OwnsingetConfig is
        // called and not while the stream is read.
        piece->item->signetConfig = &signets;
        const Inventory::SignetConfig* row = piece->item->OwnsingetConfig();
        ASSERT_TRUE(row) << slot;
        EXPECT_EQ(row->Fx2(), "Fx_Tiger_" + std::to_string(slot));
    }
}

TEST_F(OtherPlayerGearTest, AccessoriesReadTheirRefineWordsOnlyUnderBit51) {
    // Bits 48 to 50 are the jewel mask and bits 51 to 53 the refine mask. Bit 51 opens the refine
    // words; the other two count only when it is set.
    const auto head = [](std::uint32_t id, unsigned refineMask, unsigned jewels) {
        return id | std::uint64_t{kRingLevel} << 16 | static_cast<std::uint64_t>(jewels) << 48 |
               static_cast<std::uint64_t>(refineMask) << 51;
    };
    // Bits 52-53 without 51: no refine word, so the next word is the second ring's head.
    auto built =
        Build({head(kRing, 0b110, 0), head(kRing + 1, 0b101, 0b010), Pair(3, 4), Pair(8, 9), Pair(0, 0)});
    const OtherHeroEquip* group = built->GetHeroEquip(1);
    // The first head is followed by no words of its own. The second takes one jewel word for mask
    // bit 1, then two refine words for bits 51 and 53.
    ASSERT_TRUE(group->accessory[0] && group->accessory[1]);
    EXPECT_TRUE(group->accessory[0]->attrs.empty());
    EXPECT_EQ(group->accessory[0]->enhance, kRingLevel);
    // The picture row exists for level 7 only, so the item must have received the level from the
    // head.
    EXPECT_EQ(group->accessory[0]->item->AssetName(), kRingPicture)
        << "the icon's picture, of the ring's level";
    EXPECT_EQ(group->accessory[0]->name, "item 16901");
    EXPECT_EQ(group->accessory[1]->jewels, (JewelDetails{0, 0, 3, 4, 0, 0}));
    // Each refine word gives its low half and then its high half. The closing zero word is kept as
    // two zero entries and isn't taken for a group break.
    EXPECT_EQ(group->accessory[1]->attrs, (std::vector<std::uint32_t>{8, 9, 0, 0}));
    EXPECT_TRUE(group->HasAccessory());
}

TEST_F(OtherPlayerGearTest, AnAccessorysItemCarriesItsRefiningAndJewels) {
    Props::Testing::InstallTestTable();
    const std::uint32_t hp = Props::PropId::Hp | 40u << 7, attack = Props::PropId::AtkAdd | 9u << 7;
    // Two refine words (bits 51 and 52) after one jewel word; a zero half refines nothing.
    const std::uint64_t head = kRing | std::uint64_t{kRingLevel} << 16 | 0b001ull << 48 | 0b011ull << 51;
    // After the head come one jewel word for details 0 and 1, then refine halves 0 and 1 from the
    // first pair and 2 and 3 from the second.
    auto built = Build({head, Pair(5, 6), Pair(hp, 0), Pair(0, attack)});
    const OtherHeroEquip* group = built->GetHeroEquip(1);
    ASSERT_TRUE(group && group->accessory[0]);
    auto* ring = dynamic_cast<Inventory::AccessoryItem*>(group->accessory[0]->item.get());
    ASSERT_TRUE(ring);
    std::vector<int> keys;
    for (const auto& [key, props] : ring->RefineProps()) keys.push_back(key);
    // Halves 1 and 2 are zero and leave no entry, but the others keep their numbers, so the keys
    // are 0 and 3 and not 0 and 1.
    EXPECT_EQ(keys, (std::vector<int>{0, 3})) << "the refine halves, keyed by their place";
    EXPECT_EQ(ring->JewelDetails(), (JewelDetails{5, 6, 0, 0, 0, 0})) << "his jewels, not the viewer's";
}

// Each piece counts the pieces of its signet type whose level is at least its own. At level 5 that
// is five pieces; for the last one, at level 3, it is all six.
TEST_F(OtherPlayerGearTest, SignetSetsCountPiecesOfTheTypeAtTheirLevelOrAbove) {
    std::vector<std::uint64_t> words;
    const int levels[] = {5, 5, 5, 5, 5, 3};
    // Type 3 sits in the four bits from 16 up and the level above them, the layout Head expects in
    // its attribute word.
    for (std::uint32_t slot = 0; slot < 6; ++slot)
        words.push_back(Head(kPiece + slot, 3u << 16 | static_cast<std::uint32_t>(levels[slot]) << 20));
    const auto built = Build(words);
    const OtherHeroEquip& group = *built->GetHeroEquip(1);
    for (std::size_t slot = 0; slot < 6; ++slot) {
        const OtherEquipPiece& piece = *group.equipment[slot];
        EXPECT_EQ(piece.signetsetCount, slot < 5 ? 5 : 6) << slot;
        // The set level isn't the count: five pieces at level 5 give 3, while six at level 3 give
        // 2.
        EXPECT_EQ(piece.signetSetLevel, slot < 5 ? 3 : 2) << slot;
        // One bit for each worn position of the set. The six pieces sit at positions 0 to 5, so
        // all six bits are set.
        EXPECT_EQ(piece.setMask, 0b111111);
        EXPECT_EQ(piece.setCount, 6);
    }
}

// An item is added only when all its words are there and it has a place to go. The first one that
// fails ends the walk, and the items before it remain.
TEST_F(OtherPlayerGearTest, AStreamCutInsideAnItemOrNamingAForeignItemEndsTheWalk) {
    struct Case {
        const char* what;
        std::vector<std::uint64_t> words;
    };
    for (const Case& c :
         {Case{"cut in the jewel words", {Head(kPiece), Head(kPiece + 1, 0, 0b011), Pair(1, 1)}},
          Case{"cut before the refine word", {Head(kPiece), Head(kPiece + 1, 0, 0, true)}},
          Case{"cut in an accessory's words", {Head(kPiece), kRing | 1ull << 51}},
          Case{"an unknown id", {Head(kPiece), Head(999), Head(kPiece + 1)}},
          Case{"no wear slot of the six", {Head(kPiece), Head(kShield), Head(kPiece + 1)}}}) {
        const auto built = Build(c.words);
        const OtherHeroEquip* group = built->GetHeroEquip(1);
        EXPECT_EQ(IdAt(group, 0), kPiece) << c.what << ": what was built stays";
        // In the cut cases the incomplete piece isn't added at all; in the last two, piece 2002 is
        // whole but comes after the word that ended the walk.
        EXPECT_EQ(IdAt(group, 1), 0u) << c.what;
        EXPECT_FALSE(group->HasAccessory()) << c.what;
    }
}

class OtherPlayerMountsTest : public ::testing::Test {
protected:
    // Must be declared before the factory below, because members are built in this order and the
    // bundle call uses the handles.
    Horse::Testing::Handles handles;
    FactoryOver mounts{Horse::Testing::HorseBundle(handles)};
};

TEST_F(OtherPlayerMountsTest, HorsesKeepTheirHeroPositionAndSkipSoulsOutsideTheirSlots) {
    using Horse::Testing::kBlue;
    using Horse::Testing::kOrange;
    using Horse::Testing::kSoulA;
    PB::S_Player_OtherInfo_0x28 reply;
    // A record's index is its hero's position. The middle one is left without a horse, so the hero
    // with uid 2 has none and the third keeps uid 3.
    reply.horses.resize(3);
    reply.horses[0].horseId = kOrange;
    reply.horses[0].propId = Pair(0x0201, 0);
    // Slot 2 holds a soul; slot 5 lies past the blue horse's four slots, slot 15 past all.
    reply.horses[2].horseId = kBlue;
    // The soul's slot sits from bit 24 up: 2, 5 and 15 here.
    reply.horses[2].horseSoul = {kSoulA | 1u << 16 | 2u << 24, kSoulA | 5u << 24, kSoulA | 15u << 24};
    const auto built = OtherPlayerHorse::BuildFrom(mounts.factory, reply, Testing::Heroes(3));
    ASSERT_EQ(built->heroHorses.size(), 2u);
    EXPECT_EQ(built->getHeroHorseOfHero(2), nullptr);
    const OtherHeroHorse* third = built->getHeroHorseOfHero(3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->horse->ItemId(), kBlue);
    // Slot 5 would fit the orange horse, which has six, but not this one, so the limit is the
    // horse's own. Of the three souls one remains, and efficientSlots is 1.
    EXPECT_EQ(third->soulSlots, 4);
    EXPECT_EQ(third->efficientSlots, 1);
    EXPECT_TRUE(third->horseSouls[2]);
    EXPECT_EQ(built->getHeroHorseOfHero(1)->soulSlots, 6);
}

TEST_F(OtherPlayerMountsTest, RecordsPastTheHeroListBelongToNobody) {
    using Horse::Testing::kOrange;
    using Horse::Testing::kSeal;
    PB::S_Player_OtherInfo_0x28 reply;
    reply.horses.resize(3);
    reply.seals.resize(3);
    for (std::size_t i = 0; i < 3; ++i) {
        reply.horses[i].horseId = kOrange;
        reply.seals[i].id = kSeal;
        // The low seven bits hold the stars and the bits above them the stripe, so this word reads
        // as 2 stars and stripe 1.
        reply.seals[i].level(2u | 1u << 7);
    }
    // An id of 0 means that this hero has no seal. Of three records one is empty and one lies past
    // the two heroes, which leaves a single seal, for uid 2.
    reply.seals[0].id = 0;
    const auto horses = OtherPlayerHorse::BuildFrom(mounts.factory, reply, Testing::Heroes(2));
    EXPECT_EQ(horses->heroHorses.size(), 2u);
    EXPECT_EQ(horses->getHeroHorseOfHero(3), nullptr);
    const auto seals = OtherPlayerSeal::BuildFrom(mounts.factory, reply, Testing::Heroes(2));
    EXPECT_EQ(seals->heroSeals.size(), 1u);
    EXPECT_EQ(seals->findSeal(1), nullptr);
    ASSERT_TRUE(seals->findSeal(2));
    EXPECT_EQ(seals->findSeal(2)->Stars(), 2);
    EXPECT_EQ(seals->findSeal(2)->Stripe(), 1);
}

TEST_F(OtherPlayerMountsTest, AnotherPlayersHorsesStayOutOfThePlayersOwnRelations) {
    PB::S_Player_OtherInfo_0x28 reply;
    reply.horses.resize(1);
    reply.horses[0].horseId = Horse::Testing::kOrange;
    // The relations are static and shared by the whole process, so the size is compared with its
    // earlier value and not with zero.
    const std::size_t before = Horse::HeroHorse::relations.size();
    OtherPlayerHorse::BuildFrom(mounts.factory, reply, Testing::Heroes(1));
    EXPECT_EQ(Horse::HeroHorse::relations.size(), before);
}

} // namespace
} // namespace Vek::Module::OtherPlayer::Testing
