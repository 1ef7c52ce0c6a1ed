#include "engine/time/Time.h"

#include "engine/time/ClockSource.h"

#include <algorithm>

namespace Vek::Engine {
namespace {

// The source and what is read of it; the clocks themselves are Detail::frameClocks.
struct Source {
    std::shared_ptr<IClockSource> source = std::make_shared<SystemClockSource>();
    double origin = source->MonotonicSeconds();
    double lastFrameStamp = 0.0; // seconds since origin at the last BeginFrame
};

Source& State() {
    static Source clocks;
    return clocks;
}

} // namespace

double Time::RealtimeSinceStartup() {
    Source& clocks = State();
    return clocks.source->MonotonicSeconds() - clocks.origin;
}

void Time::SetTimeScale(float scale) { Detail::frameClocks.timeScale = std::max(scale, 0.0f); }
void Time::SetPaused(bool paused) { Detail::frameClocks.paused = paused; }
void Time::SetMaximumDeltaTime(float seconds) {
    Detail::frameClocks.maximumDeltaTime = std::max(seconds, 0.0f);
}

std::int64_t Time::UnixMilliseconds() { return State().source->UnixMilliseconds(); }
std::int64_t Time::UnixSeconds() {
    const std::int64_t ms = UnixMilliseconds();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000); // floor, also before 1970
}

void Time::BeginFrame() {
    Source& clocks = State();
    Detail::FrameClocks& frame = Detail::frameClocks;
    const double now = clocks.source->MonotonicSeconds() - clocks.origin;
    // The first frame measures from the moment the clocks were (re)started.
    const double raw = std::max(now - clocks.lastFrameStamp, 0.0);
    clocks.lastFrameStamp = now;
    ++frame.frameCount;
    frame.unscaledDeltaTime = static_cast<float>(raw);
    frame.unscaledTime += raw;
    const double step =
        frame.paused ? 0.0 : std::min(raw, static_cast<double>(frame.maximumDeltaTime)) * frame.timeScale;
    frame.deltaTime = static_cast<float>(step);
    frame.gameTime += step;
}

void Time::SetClockSource(std::shared_ptr<IClockSource> source) {
    Source& clocks = State();
    clocks = Source{};
    Detail::frameClocks = Detail::FrameClocks{};
    if (source) clocks.source = std::move(source);
    clocks.origin = clocks.source->MonotonicSeconds();
}

std::shared_ptr<VirtualClockSource> Time::UseVirtualClock() {
    auto clock = std::make_shared<VirtualClockSource>();
    SetClockSource(clock);
    return clock;
}

IClockSource& Time::ClockSource() { return *State().source; }

} // namespace Vek::Engine
