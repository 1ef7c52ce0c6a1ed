/*
 * Stateless number and text helpers: nothing is kept between calls, so they can be used in any
 * order. The shifting functions share one masking helper for their counts. Loose conversion brings
 * every kind of script value to a plain integer or to a double that passes a single rounding and
 * range check. The layout function works in integer panel coordinates with the origin at the
 * panel's centre and y growing upwards.
 */
#include "lua/HostNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Vek::Module::HostNumbers {
namespace {

// The mask keeps the low six bits, so 64 becomes 0 and -1 becomes 63; C++ leaves a shift of a
// 64-bit value by 64 or more undefined.
unsigned Count(int shift) { return unsigned(shift) & 63u; }

std::optional<std::int32_t> Rounded(double value) {
    // NaN must go here: each comparison with it is false, so it would pass the range check below
    // and reach the cast.
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value); // the default mode: nearest, halves to even
    // Checked while still a double, because casting an out-of-range double to an integer is
    // undefined. 2147483647.4 rounds into range; 2147483647.5 rounds to the even 2147483648 and
    // gives nothing.
    if (rounded < double(std::numeric_limits<std::int32_t>::min()) ||
        rounded > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return std::int32_t(rounded);
}

std::string TwoDigits(std::int64_t value) {
    char text[32];
    // The sign stands outside the padded digits: -5 gives "-05", where padding the signed number
    // would give "-5".
    std::snprintf(text, sizeof text, value < 0 ? "-%02lld" : "%02lld",
                  static_cast<long long>(value < 0 ? -value : value));
    return text;
}

} // namespace

std::uint64_t BitRshift64(std::uint64_t i, int rdata) { return i >> Count(rdata); }
std::uint32_t BitRshift(std::uint64_t i, int rdata) { return std::uint32_t(i >> Count(rdata)); }
std::uint32_t BitRBand(std::uint64_t i, int rdata, std::uint64_t data) {
    return std::uint32_t((i >> Count(rdata)) & data);
}
std::uint32_t BitBand(std::uint64_t i, std::uint64_t data) { return std::uint32_t(i & data); }

int GetRemainder(int value1, int value2) {
    if (value2 == 0) return value1;
    if (value2 == -1) return 0;
    return value1 % value2;
}

std::optional<std::int32_t> ToInt32(const LooseValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return 0;
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    if (const double* number = std::get_if<double>(&value)) return Rounded(*number);
    std::string_view text = std::get<std::string>(value);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars reads a minus sign but no plus sign, so a leading one is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars stops at the first character it cannot use; comparing the end refuses texts such
    // as "12abc".
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return Rounded(parsed);
}

std::string NumToString(std::int64_t count, std::string_view tenThousands) {
    // 999999 stays as it is, 1234567 becomes "123" and the unit. Negative counts are below the
    // limit and stay plain.
    if (count < 1000000) return std::to_string(count);
    return std::to_string(count / 10000) + std::string(tenThousands);
}

std::string ToHHMMSS(std::int64_t seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

std::uint32_t Uint64Extract(std::uint64_t source, int start, int length, std::uint64_t* whole) {
    std::uint64_t value = source;
    // The field is pushed to the top to drop the bits above it, then down to bit 0. For 0xABCD,
    // start 4 and length 8: left by 52, right by 56, result 0xBC.
    const int left = 64 - start - length;
    if (left >= 1) value <<= Count(left);
    const int right = 64 - length;
    if (right >= 1) value >>= Count(right);
    if (whole) *whole = value;
    return std::uint32_t(value);
}

std::string GetName(std::string_view url) {
    const std::size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

LayoutPoint Layout(const LayoutTarget& target, int viewWidth, int viewHeight, int popupWidth,
                   int popupHeight) {
    const int w = target.width;
    const int left = target.column == 0 ? target.x : target.column == 1 ? target.x - w / 2 : target.x - w;
    const int right = left + w;
    // The top edge above a middle or bottom pivot: the widget's extent above its pivot,
    // measured as the layout has it, by the widget's width.
    const int top = target.row == 0 ? target.y : target.row == 1 ? target.y + w / 2 : target.y + w;
    const int halfW = viewWidth / 2;
    const int halfH = viewHeight / 2;
    LayoutPoint point;
    // Compares the room right of the widget with the room left of it; a tie goes right. With a
    // view width of 1000, edges at 100 and 200 and a pop-up 300 wide, 300 is less than 600, so x
    // is 100 - 300 + 60 = -140.
    point.x = halfW - right < left + halfW ? left - popupWidth + 60 : right - 60;
    int y = top;
    // A pop-up that would cross the bottom edge is raised to rest on it: top -200, height 400 and
    // view height 600 give y 100. The upper limit comes second, so a pop-up taller than the panel
    // keeps its top edge inside.
    if (top - popupHeight < -halfH) y = popupHeight - halfH;
    if (y > halfH) y = halfH;
    point.y = y;
    return point;
}

} // namespace Vek::Module::HostNumbers
