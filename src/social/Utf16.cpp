/*
 * Converts text between UTF-8 and UTF-16 in both directions, one code point at a time. ToUtf16
 * pulls code points out of the bytes with a decoding helper that advances the caller's index, and
 * ToUtf8 joins surrogate pairs before handing each code point to an encoding helper. Neither
 * direction reports failure: what cannot be decoded comes out as U+FFFD.
 */
#include "social/Utf16.h"

namespace Vek::Module::Harmony {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at `at`, moving `at` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t point = 0;
    if ((lead & 0xE0) == 0xC0)
        extra = 1, point = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        extra = 2, point = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        extra = 3, point = lead & 0x07;
    else
        return kReplacement;
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so the next call reads it as a lead: E2 82 41 gives
        // U+FFFD and then 'A'.
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return kReplacement;
        // Six bits join per byte: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        point = (point << 6) | (byte(at++) & 0x3F);
    }
    // Indexed by the number of continuation bytes. A smaller value is an overlong form, so C0 80
    // becomes U+FFFD rather than a NUL.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return kReplacement;
    return point;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

} // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    // One to three bytes yield at most one unit and four bytes at most two, so this reserve
    // suffices.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t point = NextCodePoint(text, at);
        if (point < 0x10000) {
            out += static_cast<char16_t>(point);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction, whose upper and lower ten bits give
            // D83D and DE00.
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form.
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace Vek::Module::Harmony
