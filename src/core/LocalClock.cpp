/*
 * Reads the time from a replaceable source and falls back to the system clock when none is set.
 * Now and SetSource share one state guarded by a mutex.
 */
#include "core/LocalClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace Vek::Core {
namespace {

struct ClockState {
    std::mutex mutex;
    LocalClock::Source source;
};

ClockState& ClockSource() {
    static ClockState state;
    return state;
}

LocalTime DeviceNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    const auto sinceEpoch = now.time_since_epoch();
    // Taking off the whole seconds leaves the part below one second: 12,345 ms less 12 s gives
    // 345.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch) -
                        std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    return LocalTime{parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(millis.count())};
}

} // namespace

LocalTime LocalClock::Now() {
    Source source;
    {
        // The source is copied under the lock and called after its release, so a source may itself
        // call SetSource without deadlocking.
        std::lock_guard lock(ClockSource().mutex);
        source = ClockSource().source;
    }
    return source ? source() : DeviceNow();
}

void LocalClock::SetSource(Source source) {
    std::lock_guard lock(ClockSource().mutex);
    ClockSource().source = std::move(source);
}

std::string FormatClock12(const LocalTime& time) {
    // Hours 0 and 12 both leave remainder 0 and show as 12, while 13 shows as 01.
    const int dial = time.hour % 12 == 0 ? 12 : time.hour % 12;
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", dial, time.minute, time.second);
    return text;
}

} // namespace Vek::Core
