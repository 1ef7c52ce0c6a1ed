#pragma once
// The packed words of the server's battle records and of replays: the hero key, the
// hero line word, the formation word; the troop key of a siege hero by level; and the
// display loot of the enemy troops from the request's item lists.

#include "battle/core/data/BattleLootVO.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Vek::Module::Battle {

class LegionData;

// Field heroId of a hero record: id bits 0-7, level 8-17 (0: the caller's default),
// star level 18-23, reinforcement 24, legend 25, legend step 26-29.
struct HeroKey {
    int id = 0;
    int level = 0;
    int starLevel = 0;
    bool isReinforcement = false;
    bool isLegend = false;
    int legendStep = 0;

    static HeroKey Read(std::uint32_t word);
};

// Field param1 of a hero record: the red attack skill in bit 0, the potential in bits
// 1-9, the line code from bit 10; line codes add up (a dark hero is carmot, violet and
// gold as well).
struct HeroLine {
    static constexpr int kRedPotential = 180;

    bool isRedAttackSkill = false;
    int potential = 0;
    bool isRedHero = false;
    bool isGoldHero = false;
    bool isViolethero = false;
    bool isCarmothero = false;
    bool isDarkhero = false;
    int darkHeroDestiny = 0;

    // An absent word reads as no line at all.
    static HeroLine Read(std::optional<std::uint64_t> word);
    std::uint64_t Write() const;
};

// The formation word: id in bits 0-15, level in bits 16-31.
std::uint32_t PackFormation(int id, int level);
int ParseFormationId(std::uint32_t word);
int ParseFormationLevel(std::uint32_t word);
// The enemy's formation: the word's id, formation 1 when it names none.
int EnemyFormationId(std::optional<std::uint32_t> word);

// The bundle's troop key of a hero: a siege hero (class 1) has its own troops from
// level 13 (key + 10) and from level 25 (key + 20).
int TroopKey(int heroId, int level, int clazz);

// What each enemy troop is shown to drop: the common items spread over the waves, a
// troop of each drawn by `draw` (an integer in [0, count), never the battle's
// generator), silver counted as coins; the boss items on the first troop of the boss.
BattleLootVO CalculateBattleLoot(const std::vector<LegionData*>& waves,
                                 const std::vector<std::uint64_t>& commonItems, int bossId,
                                 const std::vector<std::uint64_t>& bossItems,
                                 const std::function<int(int count)>& draw);

} // namespace Vek::Module::Battle
