#pragma once
// The host API's small pure functions: 64-bit bit operations on packed server words
// (the scripts only have doubles), remainders, loose integer equality, short number
// texts, server names, clock texts, bit fields and the placing of a pop-up beside a
// widget. Shift counts are taken modulo 64, so no shift is undefined.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Vek::Module::HostNumbers {

std::uint64_t BitRshift64(std::uint64_t i, int rdata);
std::uint32_t BitRshift(std::uint64_t i, int rdata);
std::uint32_t BitRBand(std::uint64_t i, int rdata, std::uint64_t data);
std::uint32_t BitBand(std::uint64_t i, std::uint64_t data);

// Truncated division's remainder; `value1` for a divisor of 0 and 0 for -1 (whose
// quotient of the smallest integer does not fit).
int GetRemainder(int value1, int value2);

// A script value as the 32-bit integer EqualsValue compares: nil 0, a boolean 0 or 1,
// a number rounded to the nearest integer with halves to even, a numeric text parsed
// the same way. Nothing for a text that is no number or a value outside 32 bits.
using LooseValue = std::variant<std::monostate, bool, double, std::string>;
std::optional<std::int32_t> ToInt32(const LooseValue& value);

// Below 1,000,000 the plain number; from there the number divided by 10,000 (cut)
// followed by `tenThousands` (the unit text).
std::string NumToString(std::int64_t count, std::string_view tenThousands);

// Hours (not wrapped), minutes and seconds, two digits each at least: 90061 -> "25:01:01".
std::string ToHHMMSS(std::int64_t seconds);

// Bits start .. start + length - 1 of `source`, cut to their low 32 bits; `whole` receives
// the field before the cut, which the caller reports when it held more than 32 bits.
std::uint32_t Uint64Extract(std::uint64_t source, int start, int length, std::uint64_t* whole = nullptr);

// The part of a path after its last "/".
std::string GetName(std::string_view url);

// The widget's pivot as the layout needs it: column (0 left, 1 centre, 2 right) and
// row (0 top, 1 middle, 2 bottom).
struct LayoutTarget {
    int x = 0, y = 0;        // the widget's position in the panel, cut to integers
    int width = 0;           // the widget's width
    int column = 0, row = 0; // its pivot
};
struct LayoutPoint {
    int x = 0, y = 0;
};
// Where a pop-up of `popupWidth` x `popupHeight` goes beside the widget in a panel of
// `viewWidth` x `viewHeight`: on the side with more room, overlapping the widget by 60,
// kept inside the panel vertically.
LayoutPoint Layout(const LayoutTarget& target, int viewWidth, int viewHeight, int popupWidth,
                   int popupHeight);

} // namespace Vek::Module::HostNumbers
