/*
 * Checks how packed hero words split into their fields, and which bits each decoder leaves out.
 * The tests hand literal words straight to the decoders and compare the returned fields, with no
 * fixture and no state shared between them. One word also goes the other way: YokeWord builds it
 * from three numbers, and the same value is then read back through Yoke.
 */
#include "heroes/service/HeroWords.h"

#include <gtest/gtest.h>

namespace Vek::Module::Hero::Words {
namespace {

struct DarkCase {
    std::uint32_t word;
    // Passed as Dark's second argument: whether bit 0 may override the rest of the word. Level
    // starts at bit 19 and destiny at bit 27, so the first word reads 3 and 5 without it, but 0
    // and 1 with it.
    bool reset;
    int destiny, level;
};

TEST(HeroWordsTest, DarkStagesUnpackDestinyAndLevelAndTheResetBit) {
    const DarkCase cases[] = {
        {1u | 5u << 19 | 3u << 27, true, 0, 1},  // bit 0: reset, whatever the other bits say
        {1u | 5u << 19 | 3u << 27, false, 3, 5}, // the dark growth reply ignores the reset bit
        {0x10000000u, true, 2, 1},               // bit 28 alone: destiny 2, level 0 reads 1
        {7u << 19, true, 0, 7},
    };
    for (const DarkCase& c : cases) {
        const auto dark = Dark(c.word, c.reset);
        EXPECT_EQ(dark.destiny, c.destiny) << std::hex << c.word;
        EXPECT_EQ(dark.destinyLevel, c.level) << std::hex << c.word;
    }
}

TEST(HeroWordsTest, CarmotStagesCountTensUpToThree) {
    // The last word has bit 10 set on top of 9 and still reads level 9, stage 0, so that bit is no
    // part of the level.
    const std::pair<std::uint64_t, CarmotLevels> cases[] = {
        {35, {35, 3}}, {29, {29, 2}}, {30, {30, 3}}, {31, {31, 3}}, {0x400u | 9u, {9, 0}}};
    for (const auto& [word, expected] : cases) {
        const auto carmot = Carmot(word);
        EXPECT_EQ(carmot.bloodLv, expected.bloodLv) << word;
        EXPECT_EQ(carmot.stageLv, expected.stageLv) << word;
    }
}

TEST(HeroWordsTest, LegendQuestAndQuenchWords) {
    const auto legend = Quest(0x000502FFu);
    EXPECT_TRUE(legend.isLegend);
    EXPECT_EQ(legend.step, 0xFF);
    const auto quest = Quest(0x000502A0u);
    EXPECT_FALSE(quest.isLegend);
    EXPECT_EQ(quest.step, 0xA0);
    EXPECT_EQ(quest.progress, 0x502);

    // The low six bits hold 10 in both words. Step 3 raises the result by 100, while step 1 adds
    // nothing.
    const auto third = Quench(3u << 6 | 10u);
    EXPECT_EQ(third.refineStep, 3);
    EXPECT_EQ(third.quench, 110);
    const auto first = Quench(1u << 6 | 10u);
    EXPECT_EQ(first.quench, 10);
}

TEST(HeroWordsTest, HalfWordsAndTheBondOperation) {
    // 12 lands from bit 16 up, 1 in the second hex digit and 2 in the lowest: 0xC0000 + 0x10 +
    // 0x2.
    EXPECT_EQ(YokeWord(2, 12, 1), 0xC0012u);
    const auto op = Yoke(0xC0012u);
    EXPECT_EQ(op.operation, YokeOperation::kTakeOff);
    EXPECT_EQ(op.memberKind, YokeOperation::kEquipMember);
    EXPECT_EQ(op.bondId, 12);

    const auto bond = Bond(3u << 16 | 7001u);
    EXPECT_EQ(bond.heroUid, 7001u);
    EXPECT_EQ(bond.bondId, 3);
    // The set upper 32 bits must not leak into heroUid, which starts at bit 8 above the talent's
    // byte.
    const auto talent = Talent(0xFFFFFFFF00000000ull | 7001u << 8 | 4u);
    EXPECT_EQ(talent.talentId, 4);
    EXPECT_EQ(talent.heroUid, 7001u);
    const auto minion = Minions(0x00030201u);
    EXPECT_EQ(minion.main, 1);
    EXPECT_EQ(minion.slave1, 2);
    EXPECT_EQ(minion.slave2, 3);
    const auto precious = Precious(2u << 16 | 3u);
    EXPECT_EQ(precious.runeId, 3);
    EXPECT_EQ(precious.level, 2);
}

} // namespace
} // namespace Vek::Module::Hero::Words
