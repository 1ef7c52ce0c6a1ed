// The packed words of the server's battle records, the siege troop keys by level and
// the display loot of the enemy troops.

#include "battle/core/service/BattleWords.h"

#include "battle/core/data/UnitRecords.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

// Each field is packed at a fixed bit offset: id from bit 0, level from bit 8, star level from bit
// 18, two flags at bits 24 and 25, and the legend step from bit 26. The shifts bind tighter than
// the ors, so the word needs no brackets.
TEST(BattleWordsTest, HeroKeyFields) {
    const std::uint32_t word = 3u | 45u << 8 | 7u << 18 | 1u << 24 | 1u << 25 | 9u << 26;
    const HeroKey key = HeroKey::Read(word);
    EXPECT_EQ(key.id, 3);
    EXPECT_EQ(key.level, 45);
    EXPECT_EQ(key.starLevel, 7);
    EXPECT_TRUE(key.isReinforcement);
    EXPECT_TRUE(key.isLegend);
    EXPECT_EQ(key.legendStep, 9);
}

TEST(BattleWordsTest, LineCodesAddUpAndTravelBack) {
    // The part of the word from bit 10 up holds 5 here. That one code yields all four line flags
    // together with a destiny of 2, and Write must fold them back into the same 5.
    const HeroLine dark = HeroLine::Read(5u * 1024u);
    EXPECT_TRUE(dark.isDarkhero && dark.isCarmothero && dark.isViolethero && dark.isGoldHero);
    EXPECT_EQ(dark.darkHeroDestiny, 2);
    EXPECT_EQ(dark.Write(), 5u * 1024u);
    const HeroLine none = HeroLine::Read(std::nullopt);
    EXPECT_FALSE(none.isGoldHero || none.isRedHero || none.isRedAttackSkill);
    EXPECT_EQ(none.potential, 0);
    // Three parts are filled at once: bit 0 for the red attack skill, 180 in the bits below 1024,
    // and 2 from bit 10. The 2 is enough for violet but not for carmot, whereas the 5 above
    // reached both.
    const HeroLine red = HeroLine::Read(1u | 180u << 1 | 2u << 10);
    EXPECT_TRUE(red.isRedAttackSkill && red.isRedHero && red.isViolethero);
    EXPECT_FALSE(red.isCarmothero);
    EXPECT_EQ(red.Write(), 1u | 180u << 1 | 2u << 10);
}

TEST(BattleWordsTest, FormationWords) {
    // The level sits in the high half and the id in the low half, so level 3 and id 7 give 3 *
    // 65536 + 7 = 0x30007.
    EXPECT_EQ(PackFormation(7, 3), 0x30007u);
    EXPECT_EQ(ParseFormationId(0x30007u), 7);
    EXPECT_EQ(ParseFormationLevel(0x30007u), 3);
    EXPECT_EQ(EnemyFormationId(std::nullopt), 1) << "no formation word";
    EXPECT_EQ(EnemyFormationId(0x50000u), 1) << "a word naming no formation";
    EXPECT_EQ(EnemyFormationId(0x50004u), 4);
}

TEST(BattleWordsTest, SiegeTroopKeysByLevel) {
    // The levels stand on both sides of each step: key 40 gains 10 from level 13 and 20 from level
    // 25. The last argument is the class, and 1 is the one that climbs.
    const std::pair<int, int> levels[] = {{12, 40}, {13, 50}, {24, 50}, {25, 60}};
    for (const auto& [level, key] : levels) EXPECT_EQ(TroopKey(40, level, 1), key) << level;
    EXPECT_EQ(TroopKey(40, 30, 0), 40) << "other classes keep their key";
}

TEST(BattleWordsTest, CommonItemsSpreadOverTheWavesAndSilverCountsAsCoins) {
    TroopData troop;
    LegionData one, three, boss;
    one.troops = {&troop};
    three.troops = {&troop, &troop, &troop};
    HeroData bossHero;
    bossHero.heroId = 201;
    TroopData bossTroop;
    bossTroop.heroData = &bossHero;
    boss.troops = {&troop, &bossTroop};
    std::vector<std::uint64_t> items;
    for (std::uint64_t i = 0; i < 7; ++i) items.push_back(1u << 16 | (100 + i));
    items[5] = 300u << 16 | 20002u; // silver
    // The picker returns the last index it may choose, which makes the placement predictable:
    // troop 0 of one, troop 2 of three, troop 1 of two.
    const BattleLootVO loot =
        CalculateBattleLoot({&one, &three, &boss}, items, 201, {2u << 16 | 900u, 50u << 16 | 20002u},
                            [](int count) { return count - 1; });
    ASSERT_EQ(loot.battleLoots.size(), 3u);
    EXPECT_EQ(loot.battleLoots[0].at(0), (std::vector<std::uint64_t>{items[0], items[1]}))
        << "items 0-1, troop 0";
    EXPECT_EQ(loot.battleLoots[1].at(2), (std::vector<std::uint64_t>{items[2], items[3]})) << "items 2-3";
    EXPECT_EQ(loot.battleLoots[2].at(1), (std::vector<std::uint64_t>{items[4], items[6], 2u << 16 | 900u}))
        << "items 4-6 without the silver, then the boss's item on the boss troop";
    EXPECT_EQ(loot.heroSilver, 300);
    EXPECT_EQ(loot.bossSilver, 50);
    EXPECT_EQ(loot.bossId, 201);
}

TEST(BattleWordsTest, LootOverNoWavePlacesNothing) {
    const BattleLootVO loot = CalculateBattleLoot({}, {1u << 16 | 100u}, 0, {}, [](int) { return 0; });
    EXPECT_TRUE(loot.battleLoots.empty());
    LegionData empty;
    const BattleLootVO none = CalculateBattleLoot({&empty}, {1u << 16 | 100u}, 0, {}, [](int) { return 0; });
    // Reading front() relies on the result holding an entry for a wave even when nothing was
    // placed in it.
    EXPECT_TRUE(none.battleLoots.front().empty()) << "a wave without troops gets nothing";
}

} // namespace
} // namespace Vek::Module::Battle
