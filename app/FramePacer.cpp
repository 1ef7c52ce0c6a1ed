#include "FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Vek::App {

FramePacer::FramePacer()
    : realNow([] {
          return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      }),
      sleep([](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) {}

bool FramePacer::SleepUntil(double until) {
    for (;;) {
        if (news && news()) return true;
        const double left = until - realNow();
        if (left <= 0) return false;
        sleep(news ? std::min(left, kNewsInterval) : left);
    }
}

double FramePacer::Pace(bool busy, double virtualNow, double frameSeconds) {
    if (!busy) {
        anchor_.reset();
        return frameSeconds;
    }
    // Time measured from the start of the wait: earlier idle time does not count
    // as credit, so the first waiting frame already waits.
    if (!anchor_) anchor_ = Anchor{virtualNow, realNow()};
    const double start = realNow();
    const double due = anchor_->realSeconds + (virtualNow + frameSeconds - anchor_->virtualSeconds);
    if (due <= start) {
        // Behind the wall clock (a slow frame, a loaded machine): the lost real time
        // is not won back, or the frames after it would run game time faster than
        // the peer's clock and reach its deadlines early.
        anchor_ = Anchor{virtualNow + frameSeconds, start};
        return frameSeconds;
    }
    const bool woken = SleepUntil(due);
    if (woken) {
        // A frame shorter than this is not worth running; it waits that long at least,
        // so that game time never gets ahead of the wall clock.
        const double earliest =
            anchor_->realSeconds + (virtualNow + kShortestFrame - anchor_->virtualSeconds);
        if (const double left = earliest - realNow(); left > 0) sleep(left);
    }
    const double end = realNow();
    slept_ += end - start;
    if (!woken) return frameSeconds;
    const double passed = (end - anchor_->realSeconds) - (virtualNow - anchor_->virtualSeconds);
    return std::min(frameSeconds, passed);
}

} // namespace Vek::App
