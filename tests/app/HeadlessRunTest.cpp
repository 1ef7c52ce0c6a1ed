// How a headless run ends: at a flow state, after the screen it opens has had time to
// show, or when its frames are used up.

#include "FlowWatch.h"
#include "HeadlessRun.h"
#include "PeerActivity.h"
#include "RunTimeline.h"

#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "flow/FlowStates.h"

#include <gtest/gtest.h>

namespace Vek::App {
namespace {

class HeadlessRunTest : public ::testing::Test {
protected:
    // Runs once, before the first test of this suite. The log lines name a state by its class and
    // a goal names it by number, so the states must be registered before a run can match the two;
    // GamePlayState is 17.
    static void SetUpTestSuite() { Core::RegisterFlowStates(); }

    // The flow enters the playing state during frame `frame`.
    RunReport RunEnteringPlayAt(int frame, RunGoal goal) {
        // Each call builds its own run over the fixture's scene, clock, peers and flow. The hook
        // captures the local counter by reference, which holds because Run returns before the
        // counter ends.
        HeadlessRun run(scene, clock, peers, flow);
        int frames = 0;
        run.AddFrameHook([&] {
            // FlowWatch learns of a change of state from the text of the log line, so the arrow
            // and the two full class names have to keep this form.
            if (++frames == frame)
                flow.OnLogLine("================>Vek.Core.GameLoginState -> Vek.Core.GamePlayState");
        });
        return run.Run(goal);
    }

    Engine::Scene scene;
    Engine::VirtualClockSource clock;
    PeerActivity peers;
    FlowWatch flow{nullptr};
};

// The state is entered in frame 5 and 60 settling frames follow, so the run ends at 5 + 60 = 65,
// far below its cap of 1000.
TEST_F(HeadlessRunTest, AReachedStateEndsTheRunOnlyAfterItsScreenHadTimeToShow) {
    const RunReport report = RunEnteringPlayAt(5, {.maxFrames = 1000, .untilState = 17, .settleFrames = 60});
    EXPECT_EQ(report.end, RunReport::End::Reached);
    EXPECT_EQ(report.frames, 65);
    EXPECT_EQ(report.ExitCode({.untilState = 17}), 0);
}

// Settling would last until frame 65, but the cap stops the run at 30. The state was entered in
// frame 5, within the cap, so the end is still Reached.
TEST_F(HeadlessRunTest, TheFrameCapCutsTheSettlingShortButTheStateStillCountsAsReached) {
    const RunReport report = RunEnteringPlayAt(5, {.maxFrames = 30, .untilState = 17, .settleFrames = 60});
    EXPECT_EQ(report.end, RunReport::End::Reached);
    EXPECT_EQ(report.frames, 30);
}

// The flow does enter a state in frame 5, but it is 17 and the goal asks for 16. Entering some
// other state must not end the run, so all 30 frames are used and the exit code is 1.
TEST_F(HeadlessRunTest, AStateNeverReachedEndsWhenTheFramesAreUsedAndFails) {
    const RunGoal goal{.maxFrames = 30, .untilState = 16};
    const RunReport report = RunEnteringPlayAt(5, goal);
    EXPECT_EQ(report.end, RunReport::End::FramesUsed);
    EXPECT_EQ(report.ExitCode(goal), 1);
}

TEST_F(HeadlessRunTest, TheTimelineHasTheStatesAndTheStretchesPacedWithWhatTheyWaitedOn) {
    int frame = 0;
    // The probe holds while the counter is 2, 3, 4 or 5, which makes four paced frames. At a
    // sixtieth of a second each they sleep 4 / 60 = 0.067 s, the figure expected in the first
    // line.
    peers.AddProbe("the connection", [&frame] { return frame >= 2 && frame < 6; });
    HeadlessRun run(scene, clock, peers, flow);
    // This wall clock moves only by the pacer's own sleeps, so the paced time comes out exact and
    // the test does not really wait.
    double wall = 0;
    run.pacer.realNow = [&wall] { return wall; };
    run.pacer.sleep = [&wall](double seconds) { wall += seconds; };
    RunTimeline timeline(RunTimeline::Clock::now());
    run.SetTimeline(&timeline);
    run.AddFrameHook([&] {
        if (++frame == 6)
            flow.OnLogLine("================>Vek.Core.GameLoginState -> Vek.Core.GamePlayState");
    });
    run.Run({.maxFrames = 10});
    const std::vector<std::string> lines = timeline.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("paced 0.067 s over 4 frames, waiting on the connection"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("state 17 GamePlayState"), std::string::npos) << lines[1];
}

// No probe is added and no state is asked for, so both runs use all 60 frames and the realTime
// flag alone decides whether they sleep.
TEST_F(HeadlessRunTest, ARealTimeRunKeepsEveryFrameToTheWallClockAnIdleHeadlessOneNone) {
    const struct {
        bool realTime;
        double wallSeconds;
    } cases[] = {{false, 0.0}, {true, 60 / 60.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.realTime ? "real time" : "headless");
        HeadlessRun run(scene, clock, peers, flow);
        double wall = 0;
        run.pacer.realNow = [&wall] { return wall; };
        run.pacer.sleep = [&wall](double seconds) { wall += seconds; };
        // Both cases advance the fixture's one virtual clock, so game time is measured from where
        // this run starts.
        const double before = clock.MonotonicSeconds();
        run.Run({.maxFrames = 60, .realTime = c.realTime});
        EXPECT_NEAR(wall, c.wallSeconds, 1e-6);
        EXPECT_NEAR(clock.MonotonicSeconds() - before, 1.0, 1e-6) << "game time moves a frame a frame";
    }
}

} // namespace
} // namespace Vek::App
