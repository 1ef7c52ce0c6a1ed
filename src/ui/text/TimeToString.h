#pragma once
// Durations as texts with unit words of the text table, or as clock texts.

#include <cstdint>
#include <string>

namespace Vek::Utils {

class TimeToString {
public:
    // The largest non-zero unit, and the next smaller one only when it is non-zero.
    static std::string ToDHMS(std::uint32_t sec);
    // Every non-zero unit, largest first.
    static std::string ToTotalDHMS(std::uint32_t sec);
    static std::string TODH(std::uint32_t sec);
    // "hh:mm:ss" of the time of day.
    static std::string ToHHMMSS(std::uint32_t sec);
    // "hh:mm:ss" of the whole duration; hours are not wrapped.
    static std::string ToHHMMSS2(std::uint32_t sec);
    // "mm:ss" within the hour.
    static std::string ToMMSS(std::uint32_t sec);
    static std::string timeStr(int value);
};

} // namespace Vek::Utils
