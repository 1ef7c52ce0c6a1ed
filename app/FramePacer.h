#pragma once
// Keeps virtual time from running ahead of real time while the client waits on a
// peer. Idle stretches (nothing in flight) still run as fast as the machine allows,
// so a run without peers, or a test, stays instant; a request in flight sees game
// time pass no faster than the wall clock over any stretch of frames, so its
// game-time time-out means what it says. Slow frames only slow game time down.

#include <functional>
#include <optional>

namespace Vek::App {

class FramePacer {
public:
    // Real seconds on a monotonic scale, and a sleep; the steady clock and
    // std::this_thread::sleep_for unless a test sets its own.
    std::function<double()> realNow;
    std::function<void(double seconds)> sleep;

    FramePacer();

    // Called after the virtual clock moved from `virtualBefore` to `virtualAfter`,
    // before the frame runs. Sleeps as long as needed while `busy`.
    void Pace(bool busy, double virtualBefore, double virtualAfter);

    // Real seconds slept so far.
    double SleptSeconds() const { return slept_; }

private:
    struct Anchor {
        double virtualSeconds;
        double realSeconds;
    };
    std::optional<Anchor> anchor_;
    double slept_ = 0;
};

} // namespace Vek::App
