#include "engine/time/ClockSource.h"

#include <chrono>

namespace Vek::Engine {

double SystemClockSource::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClockSource::UnixMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

VirtualClockSource::VirtualClockSource(std::int64_t unixMillisecondsAtZero)
    : unixAtZero_(unixMillisecondsAtZero) {}

void VirtualClockSource::Advance(double seconds) {
    // Only the main thread writes, so a plain load and store is enough.
    if (seconds > 0.0)
        seconds_.store(seconds_.load(std::memory_order_relaxed) + seconds, std::memory_order_relaxed);
}

void VirtualClockSource::SetUnixMilliseconds(std::int64_t unixMs) {
    unixAtZero_ = unixMs - static_cast<std::int64_t>(MonotonicSeconds() * 1000.0);
}

std::int64_t VirtualClockSource::UnixMilliseconds() const {
    return unixAtZero_ + static_cast<std::int64_t>(MonotonicSeconds() * 1000.0);
}

} // namespace Vek::Engine
