// A fixture battle stepped 3,600 times headless gives a fixed digest, and the same
// digest at every step with the recording presenter: what the view is told never
// feeds back into the simulation.

#include "BattleRun.h"

#include "battle/ai/units/BattlePresenter.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

using Testing::BattleRun;

std::vector<std::uint64_t> Stepped(bool recorded, int* calls) {
    auto presenter = std::make_shared<RecordingPresenter>();
    if (recorded) BattlePresenter::Use(presenter);
    std::vector<std::uint64_t> digests;
    {
        BattleRun run({.fixture = "battle_5v5_lord", .seed = 31});
        run.Frames(3600);
        digests = run.digests;
    }
    BattlePresenter::Use(nullptr);
    if (calls != nullptr) *calls = static_cast<int>(presenter->calls.size());
    return digests;
}

TEST(PresenterDigestTest, TheRecordingPresenterChangesNoStep) {
    const std::vector<std::uint64_t> headless = Stepped(false, nullptr);
    int calls = 0;
    const std::vector<std::uint64_t> recorded = Stepped(true, &calls);
    ASSERT_FALSE(headless.empty());
    EXPECT_GT(calls, 0) << "the view was told what happened";
    EXPECT_EQ(recorded, headless);
    // Frozen: re-record only when the simulation's rules change on purpose.
    ASSERT_EQ(headless.size(), 3600u);
    EXPECT_EQ(headless.back(), 0x5D6F2A8E0006DBABull);
}

} // namespace
} // namespace Vek::Module::Battle
