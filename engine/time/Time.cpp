#include "engine/time/Time.h"

#include "engine/time/ClockSource.h"

#include <algorithm>

namespace Vek::Engine {
namespace {

struct Clocks {
    std::shared_ptr<IClockSource> source = std::make_shared<SystemClockSource>();
    double origin = source->MonotonicSeconds();
    double lastFrameStamp = 0.0; // seconds since origin at the last BeginFrame
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    bool paused = false;
};

Clocks& State() {
    static Clocks clocks;
    return clocks;
}

} // namespace

double Time::GameTime() { return State().gameTime; }
float Time::DeltaTime() { return State().deltaTime; }
double Time::UnscaledTime() { return State().unscaledTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
std::int64_t Time::FrameCount() { return State().frameCount; }

double Time::RealtimeSinceStartup() {
    Clocks& clocks = State();
    return clocks.source->MonotonicSeconds() - clocks.origin;
}

float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.0f); }
bool Time::IsPaused() { return State().paused; }
void Time::SetPaused(bool paused) { State().paused = paused; }
float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(seconds, 0.0f); }

std::int64_t Time::UnixMilliseconds() { return State().source->UnixMilliseconds(); }
std::int64_t Time::UnixSeconds() {
    const std::int64_t ms = UnixMilliseconds();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000); // floor, also before 1970
}

void Time::BeginFrame() {
    Clocks& clocks = State();
    const double now = clocks.source->MonotonicSeconds() - clocks.origin;
    // The first frame measures from the moment the clocks were (re)started.
    const double raw = std::max(now - clocks.lastFrameStamp, 0.0);
    clocks.lastFrameStamp = now;
    ++clocks.frameCount;
    clocks.unscaledDeltaTime = static_cast<float>(raw);
    clocks.unscaledTime += raw;
    const double step =
        clocks.paused ? 0.0 : std::min(raw, static_cast<double>(clocks.maximumDeltaTime)) * clocks.timeScale;
    clocks.deltaTime = static_cast<float>(step);
    clocks.gameTime += step;
}

void Time::SetClockSource(std::shared_ptr<IClockSource> source) {
    Clocks& clocks = State();
    clocks = Clocks{};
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
