#include "FramePacer.h"

#include <chrono>
#include <thread>

namespace Vek::App {

FramePacer::FramePacer()
    : realNow([] {
          return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      }),
      sleep([](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) {}

void FramePacer::Pace(bool busy, double virtualBefore, double virtualAfter) {
    if (!busy) {
        anchor_.reset();
        return;
    }
    // Time measured from the start of the wait: earlier idle time does not count
    // as credit, so the first waiting frame already waits.
    if (!anchor_) anchor_ = Anchor{virtualBefore, realNow()};
    const double now = realNow();
    const double due = anchor_->realSeconds + (virtualAfter - anchor_->virtualSeconds);
    const double ahead = due - now;
    if (ahead <= 0) {
        // Behind the wall clock (a slow frame, a loaded machine): the lost real time
        // is not won back, or the frames after it would run game time faster than
        // the peer's clock and reach its deadlines early.
        anchor_ = Anchor{virtualAfter, now};
        return;
    }
    sleep(ahead);
    slept_ += ahead;
}

} // namespace Vek::App
