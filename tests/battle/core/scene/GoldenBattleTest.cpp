// The golden battles: each fixture settled headless from its seed ends with the digest,
// step count, winner and stars recorded here, and the same battle twice in one process
// gives the same digest sequence.
//
// Re-recording (only when the simulation's rules change on purpose, for example when the
// skill code replaces the least combat): run this test with VEK_PRINT_GOLDENS=1, review
// the printed lines against the change, and replace the table below in the same commit
// as the change, saying why in its message.

#include "BattleRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace Vek::Module::Battle {
namespace {

using Testing::BattleRun;

struct Golden {
    const char* fixture;
    std::int32_t seed;
    std::uint64_t digest;
    int steps;
    bool win;
    int star;
};

const Golden kGoldens[] = {
    {"battle_1v1", 11, 0x7E6ED3C651D78C5Cull, 646, true, 3},
    {"battle_5v5_lord", 12, 0x2954ED96A6369B2Bull, 1020, true, 3},
    {"battle_3waves", 13, 0x773840F28A63CDB5ull, 3481, true, 3},
    {Testing::kDemoLordsStory, 14, 0xBF01FB2CE84DAF02ull, 2111, true, 3},
    {Testing::kDemoTrial, 15, 0x8050B45991D5E196ull, 895, true, 3},
};

class GoldenBattleTest : public ::testing::TestWithParam<Golden> {};

struct Settled {
    std::vector<std::uint64_t> digests;
    int steps = 0;
    bool win = false;
    int star = 0;
    int ends = 0;
};

Settled Settle(const Golden& golden) {
    BattleRun run({.fixture = golden.fixture, .seed = golden.seed});
    run.world->_qrCycles = 5399;
    Settled out;
    out.steps = run.world->SettleHeadless();
    run.Frames(1); // the end's entry action follows in the next frame
    out.digests = run.digests;
    out.win = run.vo.resultVO.isWin;
    out.star = run.vo.resultVO.star;
    out.ends = run.ends;
    return out;
}

TEST_P(GoldenBattleTest, SettledHeadlessEndsAsRecorded) {
    const Golden& golden = GetParam();
    const Settled first = Settle(golden);
    if (std::getenv("VEK_PRINT_GOLDENS") != nullptr)
        std::printf("    {\"%s\", %d, 0x%016llXull, %d, %s, %d},\n", golden.fixture, golden.seed,
                    static_cast<unsigned long long>(first.digests.back()), first.steps,
                    first.win ? "true" : "false", first.star);
    EXPECT_EQ(first.ends, 1) << "the end is reported once";
    EXPECT_EQ(first.digests.back(), golden.digest);
    EXPECT_EQ(first.steps, golden.steps);
    EXPECT_EQ(first.win, golden.win);
    EXPECT_EQ(first.star, golden.star);
    EXPECT_EQ(Settle(golden).digests, first.digests) << "a second run in the same process";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenBattleTest, ::testing::ValuesIn(kGoldens),
                         [](const ::testing::TestParamInfo<Golden>& param) {
                             return std::string(param.param.fixture);
                         });

} // namespace
} // namespace Vek::Module::Battle
