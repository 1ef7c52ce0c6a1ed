#pragma once
// The packed words in which the hero messages carry a hero's special lines, bonds,
// treasures and the carmot talents, and what each unpacks to. Pure functions, so
// the hero service and its tests read them the same way.

#include <cstdint>

namespace Vek::Module::Hero::Words {

// Carmot line: blood level in the low 10 bits; three stages of ten levels, the
// third reached above 30.
struct CarmotLevels {
    int bloodLv = 0, stageLv = 0;
};
CarmotLevels Carmot(std::uint64_t stage);

// Dark line: destiny in bits 27-31, destiny level in bits 19-26 (1 when 0). With
// `honourReset`, bit 0 resets the line to destiny 0, level 1 (the hero messages do
// that, the dark growth reply does not).
struct DarkLevels {
    int destiny = 0, destinyLevel = 1;
};
DarkLevels Dark(std::uint32_t stage, bool honourReset);

// Legend quest: the step in the low byte (0xFF: the hero is a legend), the progress
// of the current quest in bits 8-31.
struct LegendQuest {
    int step = 0;
    bool isLegend = false;
    int progress = 0;
};
LegendQuest Quest(std::uint32_t word);

// Legend quench: refine step in bits 6-31; from refine step 2 on each step adds 50
// quench levels to the low 6 bits.
struct LegendQuench {
    int refineStep = 0, quench = 0;
};
LegendQuench Quench(std::uint32_t word);

// Minion word of an own hero: main card bits 0-7, slave 1 bits 8-15, slave 2 bits 16-31.
struct Minion {
    int main = 0, slave1 = 0, slave2 = 0;
};
Minion Minions(std::uint32_t word);

// Treasure level word: rune id in the low half, treasure level in the high half.
struct PreciousLevel {
    int runeId = 0, level = 0;
};
PreciousLevel Precious(std::uint32_t word);

// Gift points: total in the low half, free in the high half.
struct GiftPoints {
    int total = 0, free = 0;
};
GiftPoints Gifts(std::uint32_t word);

// A bond word: hero uid in the low half, bond id in the high half.
struct BondWord {
    std::uint32_t heroUid = 0;
    int bondId = 0;
};
BondWord Bond(std::uint32_t word);

// A carmot talent word (low 32 bits used): talent id in the low byte, the holder's
// uid in bits 8-31 (0: nobody).
struct TalentWord {
    int talentId = 0;
    std::uint32_t heroUid = 0;
};
TalentWord Talent(std::uint64_t word);

// The bond request's and reply's operation word: operation in bits 0-3 (1 put on,
// 2 take off), member kind in bits 4-15 (0 hero, 1 equipment), bond id in bits 16-31.
struct YokeOperation {
    static constexpr int kPutOn = 1, kTakeOff = 2;
    static constexpr int kHeroMember = 0, kEquipMember = 1;
    int operation = 0, memberKind = 0, bondId = 0;
};
YokeOperation Yoke(std::uint32_t word);
std::uint32_t YokeWord(int operation, int bondId, int memberKind);

} // namespace Vek::Module::Hero::Words
