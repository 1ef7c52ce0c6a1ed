#pragma once
// The device's local wall-clock time as the log lines show it. Tests replace the
// source so that times in formatted lines are fixed.

#include <functional>
#include <string>

namespace Vek::Core {

struct LocalTime {
    int hour = 0; // 0 to 23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class LocalClock {
public:
    using Source = std::function<LocalTime()>;

    static LocalTime Now();
    // An empty source restores the device clock.
    static void SetSource(Source source);
};

// "hh:mm:ss" on a 12-hour dial (01 to 12), without a day-half marker.
std::string FormatClock12(const LocalTime& time);

} // namespace Vek::Core
