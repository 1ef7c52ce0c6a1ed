/*
 * Splits packed message words into fields by shifts and masks, keeping no state, so calls can come
 * in any order. The words are unsigned, so a high half reads as 0 to 65535. Only YokeWord goes the
 * other way and packs.
 */
#include "heroes/service/HeroWords.h"

namespace Vek::Module::Hero::Words {

namespace {
constexpr int kCarmotStages = 3, kCarmotLevelsPerStage = 10;
constexpr int kLegendStep = 0xFF;
constexpr int kQuenchPerRefineStep = 50, kFirstRefineStepWithQuench = 2;

int Low16(std::uint32_t word) { return static_cast<int>(word & 0xFFFFu); }
int High16(std::uint32_t word) { return static_cast<int>(word >> 16); }
} // namespace

CarmotLevels Carmot(std::uint64_t stage) {
    const int blood = static_cast<int>(stage & 0x3FFu);
    // Level 29 gives stage 2 and level 30 gives stage 3. The cap holds higher levels at 3, where
    // 45 / 10 would give 4.
    const int stageLv =
        blood > kCarmotStages * kCarmotLevelsPerStage ? kCarmotStages : blood / kCarmotLevelsPerStage;
    return {blood, stageLv};
}

DarkLevels Dark(std::uint32_t stage, bool honourReset) {
    if (honourReset && (stage & 1u)) return {0, 1};
    // 0x18280000 unpacks to destiny 3, level 5.
    const int level = static_cast<int>((stage >> 19) & 0xFFu);
    return {static_cast<int>(stage >> 27), level == 0 ? 1 : level};
}

LegendQuest Quest(std::uint32_t word) {
    const int step = static_cast<int>(word & 0xFFu);
    return {step, step == kLegendStep, static_cast<int>(word >> 8)};
}

LegendQuench Quench(std::uint32_t word) {
    const int refineStep = static_cast<int>(word >> 6);
    const int low = static_cast<int>(word & 0x3Fu);
    // Step 3 with low bits 7 gives 7 + 150 - 50 = 107. Without the guard, step 0 would come out 50
    // too low.
    const int quench = refineStep < kFirstRefineStepWithQuench
                           ? low
                           : low + refineStep * kQuenchPerRefineStep - kQuenchPerRefineStep;
    return {refineStep, quench};
}

Minion Minions(std::uint32_t word) {
    return {static_cast<int>(word & 0xFFu), static_cast<int>((word >> 8) & 0xFFu), High16(word)};
}

PreciousLevel Precious(std::uint32_t word) { return {Low16(word), High16(word)}; }

GiftPoints Gifts(std::uint32_t word) { return {Low16(word), High16(word)}; }

BondWord Bond(std::uint32_t word) { return {word & 0xFFFFu, High16(word)}; }

TalentWord Talent(std::uint64_t word) {
    const auto low = static_cast<std::uint32_t>(word);
    return {static_cast<int>(low & 0xFFu), low >> 8};
}

YokeOperation Yoke(std::uint32_t word) {
    return {static_cast<int>(word & 0xFu), static_cast<int>((word >> 4) & 0xFFFu), High16(word)};
}

// Fields are added unmasked, so a memberKind above 4095 would carry into the bond id. YokeWord(1,
// 5, 1) gives 0x50011, which Yoke splits back.
std::uint32_t YokeWord(int operation, int bondId, int memberKind) {
    return static_cast<std::uint32_t>(operation) + static_cast<std::uint32_t>(bondId) * 0x10000u +
           static_cast<std::uint32_t>(memberKind) * 16u;
}

} // namespace Vek::Module::Hero::Words
