// The lord fixture with marks, settled headless as the benchmark settles it, ends with the
// steps, winner and digests recorded here: the last step's digest and one folded over the
// digests of every step. The sturdy battle runs through the whole 90-second limit, so it
// reaches the lords' later skills, the library and the marks' later casts, which the
// goldens' battles, decided early, never do.
//
// Re-recording (only when the simulation's rules change on purpose): run with
// VEK_PRINT_GOLDENS=1, review the printed lines and replace the table below in the same
// commit as the change, saying why in its message.

#include "MarkedLordBattle.h"

#include "battle/core/world/DigestSink.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace Vek::Module::Battle {
namespace {

using Testing::BattleRun;

struct MarkedBattleRecord {
    const char* name;
    double sturdiness;
    std::uint64_t lastDigest;
    std::uint64_t allDigests;
    int steps;
    bool win;
};

const MarkedBattleRecord kMarkedBattles[] = {
    {"Marked", 1.0, 0xFE1E2A38458C8EFFull, 0x85313D5D6F6A4506ull, 1020, true},
    {"SturdyFor90Seconds", 20.0, 0x64432B2E38D9CC66ull, 0x8237315001943331ull, 5399, false},
};

class MarkedLordBattleTest : public ::testing::TestWithParam<MarkedBattleRecord> {};

TEST_P(MarkedLordBattleTest, SettledHeadlessEndsAsRecorded) {
    const MarkedBattleRecord& recorded = GetParam();
    BattleRun run({.fixture = "battle_5v5_lord", .seed = 12});
    MarkData mark;
    Testing::MarkFacingEnemies(run, mark, recorded.sturdiness);
    run.world->_qrCycles = 5399;
    const int steps = run.world->SettleHeadless();
    ASSERT_FALSE(run.digests.empty());
    DigestSink folded;
    for (std::uint64_t digest : run.digests) folded.Add(digest);
    if (std::getenv("VEK_PRINT_GOLDENS") != nullptr)
        std::printf("    {\"%s\", %.1f, 0x%016llXull, 0x%016llXull, %d, %s},\n", recorded.name,
                    recorded.sturdiness, static_cast<unsigned long long>(run.digests.back()),
                    static_cast<unsigned long long>(folded.Value()), steps,
                    run.vo.resultVO.isWin ? "true" : "false");
    EXPECT_EQ(run.digests.back(), recorded.lastDigest);
    EXPECT_EQ(folded.Value(), recorded.allDigests);
    EXPECT_EQ(steps, recorded.steps);
    EXPECT_EQ(run.vo.resultVO.isWin, recorded.win);
}

INSTANTIATE_TEST_SUITE_P(Battles, MarkedLordBattleTest, ::testing::ValuesIn(kMarkedBattles),
                         [](const ::testing::TestParamInfo<MarkedBattleRecord>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace Vek::Module::Battle
