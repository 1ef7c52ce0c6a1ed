/*
 * Splits a count of seconds into days, hours, minutes and seconds by division and remainder, then
 * joins the pieces in a shared builder. The worded forms leave out zero units, whereas the clock
 * forms pad each field to at least two digits.
 */
#include "ui/text/TimeToString.h"

#include "ui/text/Localized.h"
#include "ui/text/TextBuilder.h"

#include <array>

namespace Vek::Utils {

namespace {

// Every call clears the one static builder, so a text must be finished with Get before another
// begins, and two threads must not format at once. Get returns a copy, so earlier results stay
// intact.
TextBuilder& Builder() {
    static TextBuilder builder;
    return builder.Start();
}

// Day, hour, minute and second parts: the number and its unit word, or "" for zero.
std::array<std::string, 4> Parts(std::uint32_t sec) {
    static constexpr std::array<int, 4> kUnits{259, 651, 652, 544};
    // For example, 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
    const std::array<std::uint32_t, 4> values{sec / 86400, sec % 86400 / 3600, sec % 3600 / 60, sec % 60};
    std::array<std::string, 4> parts;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (values[i] != 0) parts[i] = std::to_string(values[i]) + Localized::Instance().Replace(kUnits[i]);
    return parts;
}

std::string Clock(std::uint32_t hours, std::uint32_t minutes, std::uint32_t seconds) {
    return Builder()
        .Str(TimeToString::timeStr(static_cast<int>(hours)))
        .Str(":")
        .Str(TimeToString::timeStr(static_cast<int>(minutes)))
        .Str(":")
        .Str(TimeToString::timeStr(static_cast<int>(seconds)))
        .Get();
}

} // namespace

std::string TimeToString::ToDHMS(std::uint32_t sec) {
    auto parts = Parts(sec);
    TextBuilder& b = Builder();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty()) continue;
        b.Str(parts[i]);
        // A zero neighbour is an empty text and adds nothing: 86700 seconds, one day and five
        // minutes, show the day alone. Zero seconds give an empty text.
        if (i + 1 < parts.size()) b.Str(parts[i + 1]);
        break;
    }
    return b.Get();
}

std::string TimeToString::ToTotalDHMS(std::uint32_t sec) {
    TextBuilder& b = Builder();
    for (const std::string& part : Parts(sec)) b.Str(part);
    return b.Get();
}

std::string TimeToString::TODH(std::uint32_t sec) {
    TextBuilder& b = Builder();
    if (sec / 86400 != 0) b.Str(std::to_string(sec / 86400) + Localized::Instance().Replace(259));
    if (sec % 86400 / 3600 != 0)
        b.Str(std::to_string(sec % 86400 / 3600) + Localized::Instance().Replace(513));
    return b.Get();
}

// Whole days are dropped: 90000 seconds give "01:00:00" here and "25:00:00" in ToHHMMSS2.
std::string TimeToString::ToHHMMSS(std::uint32_t sec) {
    std::uint32_t day = sec % 86400;
    return Clock(day / 3600, day % 3600 / 60, day % 60);
}

std::string TimeToString::ToHHMMSS2(std::uint32_t sec) {
    return Clock(sec / 3600, sec % 3600 / 60, sec % 60);
}

std::string TimeToString::ToMMSS(std::uint32_t sec) {
    std::uint32_t inHour = sec % 3600;
    return Builder()
        .Str(timeStr(static_cast<int>(inHour / 60)))
        .Str(":")
        .Str(timeStr(static_cast<int>(inHour % 60)))
        .Get();
}

// Negative values also become "00", and values above 99 keep all their digits.
std::string TimeToString::timeStr(int value) {
    if (value < 1) return "00";
    if (value > 9) return std::to_string(value);
    return "0" + std::to_string(value);
}

} // namespace Vek::Utils
