/*
 * Unpacks and repacks the integer words that carry hero, line and formation values, and works out
 * which enemy troop is shown with which item. The word functions are plain bit arithmetic without
 * shared state. The loot function fills one entry per wave, first from the common items and then
 * from the boss items, and its result depends on nothing but its arguments and the draw callback.
 */
#include "battle/core/service/BattleWords.h"

#include "battle/core/data/UnitRecords.h"

namespace Vek::Module::Battle {

namespace {
constexpr std::uint32_t kSilver = 20002; // the silver currency's item id
constexpr int kSiegeClass = 1;

// An item word holds the item id in its low 16 bits and the count above them: 5 << 16 | 20002 is
// five silver.
bool IsSilver(std::uint64_t item) { return (item & 0xFFFFu) == kSilver; }
int CountOf(std::uint64_t item) { return static_cast<int>(item >> 16); }

int TroopCount(const LegionData* wave) { return wave != nullptr ? static_cast<int>(wave->troops.size()) : 0; }

int HeroIdOf(const LegionData& wave, std::size_t k) {
    // The wave's own id list wins over the troop record; k must be a valid index into troops, as
    // the fallback reads it unchecked.
    if (wave.heroIDs.size() > k) return wave.heroIDs[k];
    const TroopData* troop = wave.troops[k];
    return troop != nullptr && troop->heroData != nullptr ? troop->heroData->heroId : 0;
}
} // namespace

HeroKey HeroKey::Read(std::uint32_t word) {
    // Example: 794117 is 3 << 18 | 30 << 8 | 5, so id 5, level 30, star level 3 and no flags.
    return {.id = static_cast<int>(word & 0xFFu),
            .level = static_cast<int>((word >> 8) & 0x3FFu),
            .starLevel = static_cast<int>((word >> 18) & 0x3Fu),
            .isReinforcement = ((word >> 24) & 1u) != 0,
            .isLegend = ((word >> 25) & 1u) != 0,
            .legendStep = static_cast<int>((word >> 26) & 0xFu)};
}

HeroLine HeroLine::Read(std::optional<std::uint64_t> word) {
    HeroLine line;
    if (!word) return line;
    line.isRedAttackSkill = (*word & 1u) != 0;
    line.potential = static_cast<int>((*word >> 1) & 0x1FFu);
    line.isRedHero = line.potential >= kRedPotential;
    // Example: 6545 is 6 << 10 | 200 << 1 | 1, so the red attack skill, potential 200 (red, being
    // at least 180) and code 6: all four line flags with destiny 3.
    const std::uint64_t code = *word >> 10;
    line.isGoldHero = code >= 1;
    line.isViolethero = code >= 2;
    line.isCarmothero = code >= 3;
    line.isDarkhero = code >= 4;
    line.darkHeroDestiny = code >= 4 && code <= 8 ? static_cast<int>(code) - 3 : 0;
    return line;
}

std::uint64_t HeroLine::Write() const {
    std::uint64_t code = 0;
    // Read sets the lower flags along with the higher ones, so the highest must be tested first.
    // isRedHero is not written, since Read derives it from the potential.
    if (isDarkhero)
        code = static_cast<std::uint64_t>(darkHeroDestiny + 3);
    else if (isCarmothero)
        code = 3;
    else if (isViolethero)
        code = 2;
    else if (isGoldHero)
        code = 1;
    return code << 10 | (static_cast<std::uint64_t>(potential) & 0x1FFu) << 1 | (isRedAttackSkill ? 1u : 0u);
}

std::uint32_t PackFormation(int id, int level) {
    // The mask keeps an id wider than 16 bits from spilling into the level.
    return static_cast<std::uint32_t>(level) << 16 | (static_cast<std::uint32_t>(id) & 0xFFFFu);
}
int ParseFormationId(std::uint32_t word) { return static_cast<int>(word & 0xFFFFu); }
int ParseFormationLevel(std::uint32_t word) { return static_cast<int>(word >> 16); }

int EnemyFormationId(std::optional<std::uint32_t> word) {
    const int id = word ? ParseFormationId(*word) : 0;
    return id != 0 ? id : 1;
}

int TroopKey(int heroId, int level, int clazz) {
    if (clazz != kSiegeClass || level < 13) return heroId;
    return heroId + (level >= 25 ? 20 : 10);
}

BattleLootVO CalculateBattleLoot(const std::vector<LegionData*>& waves,
                                 const std::vector<std::uint64_t>& commonItems, int bossId,
                                 const std::vector<std::uint64_t>& bossItems,
                                 const std::function<int(int count)>& draw) {
    BattleLootVO loot;
    loot.battleLoots.resize(waves.size());
    const std::size_t w = waves.size();
    if (w > 0) {
        const float share = static_cast<float>(commonItems.size()) / static_cast<float>(w);
        for (std::size_t i = 0; i < w; ++i) {
            // Neighbouring waves compute their common border with the same expression, so no item
            // is skipped or given twice. Five items over two waves give a share of 2.5: wave 0
            // gets items 0 and 1, wave 1 gets items 2 to 4.
            const auto from = static_cast<std::size_t>(share * static_cast<float>(i));
            const auto to = static_cast<std::size_t>(share * static_cast<float>(i + 1));
            const int troops = TroopCount(waves[i]);
            for (std::size_t j = from; j < to && j < commonItems.size(); ++j) {
                const std::uint64_t item = commonItems[j];
                // Silver is handled before the troop test, so it counts even in a wave without
                // troops.
                if (IsSilver(item)) {
                    loot.heroSilver = CountOf(item);
                    continue;
                }
                // A wave without troops has nobody to drop it.
                if (troops == 0) continue;
                // Without a draw function the first troop gets the item.
                loot.battleLoots[i][draw ? draw(troops) : 0].push_back(item);
            }
        }
    }
    if (bossId <= 0 || bossItems.empty()) return loot;
    for (std::size_t i = 0; i < w; ++i) {
        if (waves[i] == nullptr) continue;
        for (std::size_t k = 0; k < waves[i]->troops.size(); ++k) {
            if (HeroIdOf(*waves[i], k) != bossId) continue;
            loot.bossId = bossId;
            for (std::uint64_t item : bossItems) {
                if (IsSilver(item))
                    loot.bossSilver = CountOf(item);
                else
                    loot.battleLoots[i][static_cast<int>(k)].push_back(item);
            }
            // The first match in wave order ends the search, so the boss items are handed out once
            // even if the boss appears again.
            return loot;
        }
    }
    return loot;
}

} // namespace Vek::Module::Battle
