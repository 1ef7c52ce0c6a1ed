#pragma once
// Where the clocks get "now" from. Production reads the monotonic and the wall clock;
// tests and the headless client step a virtual clock, so "5 seconds later" costs nothing.

#include <atomic>
#include <cstdint>

namespace Vek::Engine {

class IClockSource {
public:
    virtual ~IClockSource() = default;
    // Seconds on a monotonic scale; only differences are meaningful.
    virtual double MonotonicSeconds() const = 0;
    // Wall-clock time, milliseconds since 1970-01-01 UTC.
    virtual std::int64_t UnixMilliseconds() const = 0;
};

// std::chrono::steady_clock and system_clock.
class SystemClockSource final : public IClockSource {
public:
    double MonotonicSeconds() const override;
    std::int64_t UnixMilliseconds() const override;
};

// A clock that moves only when told to. The wall clock moves along with it. Stepped from
// the main thread; socket threads may read it at the same time.
class VirtualClockSource final : public IClockSource {
public:
    explicit VirtualClockSource(std::int64_t unixMillisecondsAtZero = 1767225600000); // 2026-01-01 00:00 UTC

    void Advance(double seconds);
    void SetUnixMilliseconds(
        std::int64_t unixMs); // moves the wall clock only (a user changing the device time)

    double MonotonicSeconds() const override { return seconds_.load(std::memory_order_relaxed); }
    std::int64_t UnixMilliseconds() const override;

private:
    std::atomic<double> seconds_{0.0};
    std::atomic<std::int64_t> unixAtZero_;
};

} // namespace Vek::Engine
