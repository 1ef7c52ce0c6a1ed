// Pacing of headless frames to real time while a peer is waited on.

#include "FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vek::App {
namespace {

// A pacer on a fake wall clock that moves only by the pacer's sleeps and by `work`.
struct PacedRun {
    FramePacer pacer;
    double real = 100.0;
    double virtualTime = 0.0;
    std::vector<double> sleeps;

    PacedRun() {
        pacer.realNow = [this] { return real; };
        pacer.sleep = [this](double seconds) {
            sleeps.push_back(seconds);
            real += seconds;
        };
    }
    // One frame of `dt` virtual seconds that costs `work` real seconds to run.
    void Frame(bool busy, double dt = 1.0 / 60.0, double work = 0.0) {
        virtualTime += pacer.Pace(busy, virtualTime, dt);
        real += work;
    }
};

TEST(FramePacerTest, IdleFramesRunAtOnceAndWaitingFramesKeepToTheWallClock) {
    PacedRun run;
    for (int i = 0; i < 600; ++i) run.Frame(false);
    EXPECT_TRUE(run.sleeps.empty()) << "ten idle seconds cost no real time";

    for (int i = 0; i < 60; ++i) run.Frame(true);
    EXPECT_NEAR(run.pacer.SleptSeconds(), 1.0, 1e-9) << "a second of waiting is a real second";
    EXPECT_NEAR(run.sleeps.front(), 1.0 / 60.0, 1e-9)
        << "earlier idle time is no credit: the first frame waits";
}

TEST(FramePacerTest, SlowFramesAreNotSlowedFurtherAndANewWaitStartsAfresh) {
    PacedRun run;
    for (int i = 0; i < 30; ++i) run.Frame(true, 1.0 / 60.0, 0.05); // each frame takes longer than it covers
    EXPECT_NEAR(run.pacer.SleptSeconds(), 1.0 / 60.0, 1e-9) << "only the first frame waited";

    run.Frame(false);
    run.sleeps.clear();
    run.Frame(true);
    ASSERT_EQ(run.sleeps.size(), 1u);
    EXPECT_NEAR(run.sleeps[0], 1.0 / 60.0, 1e-9)
        << "real time gained during the slow wait does not carry over";
}

TEST(FramePacerTest, AStallDuringAWaitIsNotMadeUpByRunningGameTimeFaster) {
    // A loaded machine stalls the client for seconds; the peer's clock went on all
    // the while, so game time that then raced to catch up would reach a time-out or
    // a server-side deadline before the peer did.
    const struct {
        const char* name;
        int slowFrames;
        double work;
    } cases[] = {{"one frame of five seconds", 1, 5.0}, {"half a second of slow frames", 30, 0.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PacedRun run;
        run.Frame(true);
        for (int i = 0; i < c.slowFrames; ++i) run.Frame(true, 1.0 / 60.0, c.work);
        const double realBefore = run.real;
        const double virtualBefore = run.virtualTime;
        for (int i = 0; i < 120; ++i) run.Frame(true);
        EXPECT_GE(run.real - realBefore, run.virtualTime - virtualBefore - 1.0 / 60.0 - 1e-9)
            << "two seconds of game time after the stall take two real seconds";
    }
}

TEST(FramePacerTest, AFinishedTransferWakesTheFrameWhichCoversOnlyTheTimeThatPassed) {
    PacedRun run;
    double finishesAt = run.real + 0.004;
    run.pacer.news = [&] {
        if (run.real < finishesAt) return false;
        finishesAt = 1e9; // news once
        return true;
    };
    run.Frame(true);
    EXPECT_NEAR(run.pacer.SleptSeconds(), 0.004, FramePacer::kNewsInterval + 1e-9)
        << "woken, not a whole frame";
    EXPECT_NEAR(run.virtualTime, run.pacer.SleptSeconds(), 1e-9) << "the frame covers the real time slept";

    const double realBefore = run.real - run.pacer.SleptSeconds();
    for (int i = 0; i < 10; ++i) run.Frame(true);
    EXPECT_NEAR(run.real - realBefore, run.virtualTime, 1e-9) << "the frames after it keep to the wall clock";
}

TEST(FramePacerTest, NewsFrameAfterFrameNeverRunsGameTimeAheadOfTheWallClock) {
    // Transfers that finish one after the other wake frame after frame, faster than the
    // shortest frame: each still covers that much, and only after it has passed.
    PacedRun run;
    run.pacer.news = [] { return true; };
    for (int i = 0; i < 20; ++i) {
        run.Frame(true, 1.0 / 60.0, 0.0002);
        EXPECT_LE(run.virtualTime, run.real - 100.0 + 1e-9) << "frame " << i;
    }
    EXPECT_NEAR(run.virtualTime, 20 * FramePacer::kShortestFrame, 1e-9) << "no frame stands still";
}

} // namespace
} // namespace Vek::App
