/*
 * Checks engine time and its two clock sources, mostly by driving Time from a virtual clock that
 * moves only when a test advances it. The clock's own time runs freely, while game time, unscaled
 * time and the delta are sampled once per Time::BeginFrame. A test therefore advances the clock
 * first and begins the frame second. Time is static state shared by these tests, so the ones that
 * read it install a clock of their own before anything else.
 */
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vek::Engine;

namespace {

struct ClockCase {
    const char* name;
    float timeScale;
    bool paused;
    std::vector<double> frameSteps; // virtual seconds before each frame
    double gameTime;
    double unscaledTime;
    float lastDelta;
};

class TimeClocks : public ::testing::TestWithParam<ClockCase> {};

// The clock has to be installed before the scale and the pause are set, because installing one
// puts both back to their defaults.
TEST_P(TimeClocks, AdvanceOncePerFrame) {
    const ClockCase& c = GetParam();
    auto clock = Time::UseVirtualClock();
    Time::SetTimeScale(c.timeScale);
    Time::SetPaused(c.paused);
    for (double step : c.frameSteps) {
        clock->Advance(step);
        Time::BeginFrame();
    }
    // Sixty additions of 1/60 gather rounding error, so the sums are compared with a tolerance;
    // the delta is a float and gets a wider one.
    EXPECT_NEAR(Time::GameTime(), c.gameTime, 1e-9);
    EXPECT_NEAR(Time::UnscaledTime(), c.unscaledTime, 1e-9);
    EXPECT_NEAR(Time::DeltaTime(), c.lastDelta, 1e-6);
    // Paused frames and frames at scale zero are counted like the others.
    EXPECT_EQ(Time::FrameCount(), static_cast<std::int64_t>(c.frameSteps.size()));
}

const std::vector<double> kSixtyFrames(60, 1.0 / 60.0);

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeClocks,
    ::testing::Values(
        ClockCase{"sixty_frames_make_one_second", 1.0f, false, kSixtyFrames, 1.0, 1.0, 1.0f / 60.0f},
        ClockCase{"half_scale", 0.5f, false, kSixtyFrames, 0.5, 1.0, 0.5f / 60.0f},
        ClockCase{"scale_zero_stops_game_time", 0.0f, false, kSixtyFrames, 0.0, 1.0, 0.0f},
        ClockCase{"negative_scale_counts_as_zero", -2.0f, false, kSixtyFrames, 0.0, 1.0, 0.0f},
        ClockCase{"paused_stops_game_time", 1.0f, true, kSixtyFrames, 0.0, 1.0, 0.0f},
        // A 5-second stall moves game time by the clamp only; unscaled time sees all of it.
        ClockCase{"stall_is_clamped",
                  1.0f,
                  false,
                  {0.1, 5.0},
                  0.1 + static_cast<double>(1.0f / 3.0f),
                  5.1,
                  1.0f / 3.0f},
        ClockCase{"first_frame_measures_from_clock_start", 1.0f, false, {0.25}, 0.25, 0.25, 0.25f}),
    [](const ::testing::TestParamInfo<ClockCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Time, RealtimeMovesWithinAFrameAndRestartsWithANewClock) {
    auto clock = Time::UseVirtualClock();
    clock->Advance(1.0);
    Time::BeginFrame();
    clock->Advance(0.5);
    // Realtime reads the clock directly and sees 1.0 + 0.5, while unscaled time still holds the
    // 1.0 sampled when the frame began.
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.5);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 1.0);
    // These values differ from the defaults, so the checks after the second clock show that they
    // were really reset.
    Time::SetTimeScale(2.0f);
    Time::SetPaused(true);
    Time::SetMaximumDeltaTime(0.1f);

    Time::UseVirtualClock();
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.0);
    EXPECT_DOUBLE_EQ(Time::GameTime(), 0.0);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 0.0);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    // The settings restart too.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Time::IsPaused());
    EXPECT_EQ(Time::MaximumDeltaTime(), 1.0f / 3.0f);
}

TEST(Time, UnixTimeFollowsTheVirtualClockAndADeviceClockChange) {
    auto clock = std::make_shared<VirtualClockSource>(1'000'000'000'500);
    Time::SetClockSource(clock);
    // The constructor takes the starting wall time in milliseconds; the 500 left over is dropped
    // from the whole seconds.
    EXPECT_EQ(Time::UnixMilliseconds(), 1'000'000'000'500);
    EXPECT_EQ(Time::UnixSeconds(), 1'000'000'000);
    clock->Advance(2.75);
    EXPECT_EQ(Time::UnixMilliseconds(), 1'000'000'003'250);
    // The user sets the device clock back a day: wall time jumps, monotonic time does not.
    const double before = Time::RealtimeSinceStartup();
    // One day is 86,400,000 ms. The 250 ms remainder is dropped again, which leaves 1,000,000,003
    // - 86,400 seconds.
    clock->SetUnixMilliseconds(1'000'000'003'250 - 86'400'000);
    EXPECT_EQ(Time::UnixSeconds(), 1'000'000'003 - 86'400);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), before);
}

// -1500 ms is -1.5 s, which rounds down to -2; plain integer division would cut towards zero and
// give -1.
TEST(Time, UnixSecondsRoundDownBefore1970) {
    Time::SetClockSource(std::make_shared<VirtualClockSource>(-1500));
    EXPECT_EQ(Time::UnixSeconds(), -2);
}

TEST(Time, SystemClockIsMonotonicAndNearTheWallClock) {
    SystemClockSource clock;
    const double a = clock.MonotonicSeconds();
    const double b = clock.MonotonicSeconds();
    // Two reads in a row may return the same value, so equality is allowed.
    EXPECT_LE(a, b);
    EXPECT_GT(clock.UnixMilliseconds(), 1'600'000'000'000); // after 2020
}

} // namespace
