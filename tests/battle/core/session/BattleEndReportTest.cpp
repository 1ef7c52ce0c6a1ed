// The end as the server is told it: the result word by stars, the boss harm in
// ten-thousandths, the HP each side lost and the winners' HP words, from the sides a
// fixture battle leaves.

#include "../scene/BattleRun.h"

#include "battle/core/session/BattleEndReport.h"
#include "battle/core/session/BattleSession.h"
#include "proto/BattleTypeConfig.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

using Testing::BattleRun;

// A win sets the lowest bit and puts the stars from bit 2 up: 2 stars give 2 * 4 + 1 = 9, and 3
// give 3 * 4 + 1 = 13. A loss is 0 even when stars are passed in.
TEST(BattleEndReportTest, ResultWordByStars) {
    EXPECT_EQ(BattleEndReport::ResultWord(true, 2), 9u);
    EXPECT_EQ(BattleEndReport::ResultWord(true, 3), 13u);
    EXPECT_EQ(BattleEndReport::ResultWord(false, 3), 0u);
}

// The second silver entry has a count of 65536, which reaches bit 32 of the word. The id must
// therefore be taken from the low 16 bits alone, whatever stands above them. The items that remain
// keep their order.
TEST(BattleEndReportTest, TheEndsLootLeavesOutTheSilverWhateverItsCount) {
    // Item id in the low 16 bits, count above: silver (20002) twice, gold once, a box once.
    const std::vector<std::uint64_t> items = {std::uint64_t{500} << 16 | 20002,
                                              std::uint64_t{3} << 16 | 20001, std::uint64_t{1} << 32 | 20002,
                                              std::uint64_t{1} << 16 | 31005};
    EXPECT_EQ(BattleSession::FilterSilver(items),
              (std::vector<std::uint64_t>{std::uint64_t{3} << 16 | 20001, std::uint64_t{1} << 16 | 31005}));
}

TEST(BattleEndReportTest, BossHarmInTenThousandths) {
    // The exact share is 0.04 / 1000 * 10000 = 0.4, which a plain conversion to an integer would
    // turn into 0. Harm that was really done is raised to 1 instead.
    EXPECT_EQ(BattleEndReport::BossHarm(0.04, 1000.0), 1u) << "0.004 % counts as the least harm";
    EXPECT_EQ(BattleEndReport::BossHarm(1000.0, 1000.0), 10000u);
    EXPECT_EQ(BattleEndReport::BossHarm(250.0, 1000.0), 2500u);
    EXPECT_EQ(BattleEndReport::BossHarm(0.0, 0.0), 0u) << "no boss HP: no share, no division";
}

TEST(BattleEndReportTest, HeroHpWord) {
    // The id fills the high 32 bits and the share of HP the low ones: 4500 of 9000 is 5000
    // ten-thousandths.
    EXPECT_EQ(BattleEndReport::HeroHpWord(7, 4500.0, 9000.0), (std::uint64_t{7} << 32) + 5000u);
    EXPECT_EQ(BattleEndReport::HeroHpWord(7, 10.0, 0.0), std::uint64_t{7} << 32)
        << "no maximum HP: a share of 0";
}

TEST(BattleEndReportTest, TheBossHarmOfABossTypeGoesToTheResultToo) {
    Core::PB::BattleTypeConfig row;
    row.sendHarmHp(true);
    BattleRun run({.fixture = "battle_1v1"});
    run.vo.config = &row;
    run.vo.id = 77;
    run.vo.resultVO = {.isWin = true, .star = 3, .bossConsumeHp = 300.0, .bossMaxHp = 1200.0};
    // Both legions are null, so the harm can only come from the boss figures in the result: 300 of
    // 1200 is 2500. The same number is also written back into the battle's result, which makes
    // Build more than a reader of its input.
    const Core::PB::C_Battle_End_0x211 message = BattleEndReport::Build(run.vo, nullptr, nullptr, 5);
    EXPECT_EQ(message.battleNum, 77u);
    EXPECT_EQ(message.result, 13u);
    EXPECT_EQ(message.doHarm(), 2500u);
    EXPECT_EQ(message.skillStatus(), 5u);
    EXPECT_EQ(run.vo.resultVO.doHarm, 2500u);
    EXPECT_TRUE(message.heroHps.empty());
}

struct LostHpCase {
    const char* name;
    bool win;
    bool pvp;
    bool heroHpsOfA; // else of B, or none
    bool heroHps;
};

class LostHpTest : public ::testing::TestWithParam<LostHpCase> {};

TEST_P(LostHpTest, SidesLostHpAndTheWinnersWords) {
    const LostHpCase& c = GetParam();
    BattleRun run({.fixture = "battle_5v5_lord"});
    ASSERT_TRUE(run.RunUntil(BattleState::BATTLE));
    // The ids start at 10 for one side and 20 for the other, so the high half of a reported word
    // shows which side it came from.
    for (std::size_t i = 0; i < run.vo.heroInfosA.size(); ++i)
        run.vo.heroInfosA[i]->battleId = 10 + static_cast<int>(i);
    for (std::size_t i = 0; i < run.vo.heroInfosB.size(); ++i)
        run.vo.heroInfosB[i]->battleId = 20 + static_cast<int>(i);
    Legion* a = run.world->legionA;
    Legion* b = run.world->legionB;
    // One hero of A is left at half its HP and one of B at none. No frame runs between these
    // changes and the report, so the losses are known exactly.
    a->heroes[0]->hp = a->heroes[0]->hpMax / 2;
    b->heroes[1]->hp = 0.0;
    run.vo.isSendHp = true;
    run.vo.isPvP = c.pvp;
    run.vo.resultVO.isWin = c.win;
    const Core::PB::C_Battle_End_0x211 message = BattleEndReport::Build(run.vo, a, b, 0);
    EXPECT_EQ(message.selfHpLost(), static_cast<std::uint32_t>(a->heroes[0]->hpMax / 2));
    EXPECT_EQ(message.enemyHpLost(), static_cast<std::uint32_t>(b->heroes[1]->hpMax));
    if (!c.heroHps) {
        EXPECT_TRUE(message.heroHps.empty());
        // One fallen enemy out of five is a fifth, or 2000 of 10000.
        EXPECT_EQ(message.doHarm(), 2000u) << "one of five enemies' HP";
        return;
    }
    EXPECT_FALSE(message.doHarmSpecified());
    const Legion* winners = c.heroHpsOfA ? a : b;
    // Every hero of the winning side gets a word, including the fallen one of side B in the PvP
    // case.
    ASSERT_EQ(message.heroHps.size(), winners->heroes.size());
    EXPECT_EQ(message.heroHps[0] >> 32, c.heroHpsOfA ? 10u : 20u);
    // The first hero of A was halved and gives 5000. The first of B was not touched and gives
    // 10000.
    EXPECT_EQ(message.heroHps[0] & 0xFFFFFFFFu, c.heroHpsOfA ? 5000u : 10000u);
}

// A lost PvE battle sends the harm and no HP words. The other two ends send the winners' words and
// leave the harm unset.
INSTANTIATE_TEST_SUITE_P(Ends, LostHpTest,
                         ::testing::Values(LostHpCase{"LostPvE", false, false, false, false},
                                           LostHpCase{"WonPvE", true, false, true, true},
                                           LostHpCase{"LostPvP", false, true, false, true}),
                         [](const ::testing::TestParamInfo<LostHpCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace Vek::Module::Battle
