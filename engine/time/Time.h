#pragma once
// The engine's clocks as game code reads them, from the main thread. RealtimeSinceStartup,
// UnixSeconds and UnixMilliseconds may also be read from other threads.
//
// Game time advances once per frame by the frame's delta times timeScale, and not at all
// while the application is paused. Unscaled time advances by the raw frame delta. Real time
// is read live from the clock source. A frame's delta is clamped to MaximumDeltaTime for
// game time so that a long stall (debugger, slow load) does not make timers jump.
//
// The frame driver calls BeginFrame once per frame; tests that drive frames by hand may too.

#include <cstdint>
#include <memory>

namespace Vek::Engine {

class IClockSource;
class VirtualClockSource;

namespace Detail {
// What a frame's code reads of the clocks, again and again in every frame: read inline from
// here, with no guard of a lazily made object on the way. Written by Time alone.
struct FrameClocks {
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    bool paused = false;
};
inline constinit FrameClocks frameClocks;
} // namespace Detail

class Time {
public:
    // Seconds of game time since start-up, as of the current frame.
    static double GameTime() { return Detail::frameClocks.gameTime; }
    // The current frame's game-time step (scaled, 0 while paused).
    static float DeltaTime() { return Detail::frameClocks.deltaTime; }
    static double UnscaledTime() { return Detail::frameClocks.unscaledTime; }
    static float UnscaledDeltaTime() { return Detail::frameClocks.unscaledDeltaTime; }
    // Seconds since start-up read now from the clock source (moves within a frame too).
    static double RealtimeSinceStartup();
    // Frames begun since start-up; 0 before the first frame.
    static std::int64_t FrameCount() { return Detail::frameClocks.frameCount; }

    static float TimeScale() { return Detail::frameClocks.timeScale; }
    static void SetTimeScale(float scale); // negative values are taken as 0
    static bool IsPaused() { return Detail::frameClocks.paused; }
    static void SetPaused(bool paused);
    static float MaximumDeltaTime() { return Detail::frameClocks.maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds);

    static std::int64_t UnixSeconds();
    static std::int64_t UnixMilliseconds();

    // Starts a frame: reads the clock source and advances the clocks.
    static void BeginFrame();

    // Replaces the clock source and restarts every clock at zero (frame count too). Meant
    // for start-up and between tests, not while routines are waiting.
    static void SetClockSource(std::shared_ptr<IClockSource> source);
    // Convenience for tests and the headless client: installs a new virtual clock and returns it.
    static std::shared_ptr<VirtualClockSource> UseVirtualClock();
    static IClockSource& ClockSource();
};

} // namespace Vek::Engine
