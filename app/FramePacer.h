#pragma once
// Keeps virtual time from running ahead of real time while the client waits on a
// peer. Idle stretches (nothing in flight) still run as fast as the machine allows,
// so a run without peers, or a test, stays instant; a request in flight sees game
// time pass no faster than the wall clock over any stretch of frames, so its
// game-time time-out means what it says. Slow frames only slow game time down.
//
// A waiting frame does not sleep out its whole length when a transfer finishes
// before: the pacer drives the transfers while it sleeps, and the frame that a
// finished one wakes covers only the real time that passed, so the client goes on
// at once and game time still keeps behind the wall clock.

#include <functional>
#include <optional>

namespace Vek::App {

class FramePacer {
public:
    // Real seconds on a monotonic scale, and a sleep; the steady clock and
    // std::this_thread::sleep_for unless a test sets its own.
    std::function<double()> realNow;
    std::function<void(double seconds)> sleep;
    // Drives the transfers in flight; true when one finished. None: the pacer sleeps
    // out every waiting frame.
    std::function<bool()> news;

    // While sleeping, `news` is asked this often (real seconds).
    static constexpr double kNewsInterval = 0.0005;
    // A frame woken early covers at least this much game time (real seconds).
    static constexpr double kShortestFrame = 0.001;

    FramePacer();

    // Called before a frame that would move the virtual clock from `virtualNow` by
    // `frameSeconds`; sleeps as long as needed while `busy`. Returns the virtual seconds
    // the frame covers: `frameSeconds`, or less when news woke it early.
    double Pace(bool busy, double virtualNow, double frameSeconds);

    // Real seconds slept so far.
    double SleptSeconds() const { return slept_; }

private:
    // Sleeps until `until` on the real clock; true when news came before it.
    bool SleepUntil(double until);

    struct Anchor {
        double virtualSeconds;
        double realSeconds;
    };
    std::optional<Anchor> anchor_;
    double slept_ = 0;
};

} // namespace Vek::App
