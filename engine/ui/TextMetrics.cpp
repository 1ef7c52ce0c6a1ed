/*
 * Converts between UTF-8 and code points, and measures and lays out text from a fixed advance
 * table. LayoutText works in two passes: it first distributes glyphs over lines, wrapping at
 * spaces where it can, then rebuilds each line as segments. Glyphs carry their run index through
 * the wrapping, so a word can move to the next line without losing its style.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <array>

namespace Vek::Engine {
namespace {

// Advances of printable ASCII (0x20..0x7E) in hundredths of the font size, close to a
// common sans-serif face so that layouts look natural when drawn.
constexpr std::array<unsigned char, 95> kAsciiAdvance{
    28,  28, 36, 56, 56, 89, 67, 19, 33, 33, 39, 58, 28, 33, 28, 28, // space ! " # $ % & ' ( ) * + , - . /
    56,  56, 56, 56, 56, 56, 56, 56, 56, 56, 28, 28, 58, 58, 58, 56, // 0-9 : ; < = > ?
    100, 67, 67, 72, 72, 67, 61, 78, 72, 28, 50, 67, 56, 83, 72, 78, // @ A-O
    67,  78, 72, 67, 61, 72, 67, 94, 67, 67, 61, 28, 28, 28, 47, 56, // P-Z [ \ ] ^ _
    33,  56, 56, 50, 56, 56, 28, 56, 56, 22, 22, 50, 22, 83, 56, 56, // ` a-o
    56,  56, 33, 50, 28, 56, 50, 72, 50, 50, 50, 33, 26, 33, 58,     // p-z { | } ~
};

// Blocks that advance by the whole font size, chiefly Hangul, CJK and full-width forms.
bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

// The run is an index into LayoutText's input. The advance is stored so that glyphs carried to a
// new line need no second lookup.
struct Glyph {
    std::size_t run;
    char32_t cp;
    float advance;
};

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the number of continuation bytes. A stray
        // continuation byte such as 0x80 fits no pattern and gives -1.
        int extra = byte < 0x80             ? 0
                    : (byte & 0xE0) == 0xC0 ? 1
                    : (byte & 0xF0) == 0xE0 ? 2
                    : (byte & 0xF8) == 0xF0 ? 3
                                            : -1;
        // Tests the index of the sequence's last byte, so one cut off by the end of the text is
        // caught before it is read: E4 BD alone yields two U+FFFD.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shifted mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one,
        // two or three followers. For C3 A9 this gives 3, then 3 << 6 | 0x29 = U+00E9.
        char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = cp << 6 | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            // Skipping one byte, not the whole sequence, keeps a good character after a broken
            // lead byte: C3 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

float GlyphAdvance(char32_t codepoint, int fontSize) {
    float size = static_cast<float>(fontSize);
    // At size 20, "A" advances 20 * 67 / 100 = 13.4, a wide glyph 20 and other characters above
    // the table 12; control characters below 0x20 take no width.
    if (codepoint >= 0x20 && codepoint <= 0x7E)
        return size * static_cast<float>(kAsciiAdvance[codepoint - 0x20]) / 100.f;
    if (codepoint < 0x20) return 0.f;
    return IsWide(codepoint) ? size : size * 0.6f;
}

float MeasureWidth(std::string_view utf8, int fontSize, int spacingX) {
    float width = 0.f;
    std::u32string cps = DecodeUtf8(utf8);
    // Spacing falls between glyphs, so n glyphs have n - 1 gaps, as in LayoutText.
    for (std::size_t i = 0; i < cps.size(); ++i)
        width += GlyphAdvance(cps[i], fontSize) + (i + 1 < cps.size() ? static_cast<float>(spacingX) : 0.f);
    return width;
}

TextLayout LayoutText(const std::vector<TextRun>& runs, int fontSize, float maxWidth, int spacingX,
                      int spacingY, int maxLines) {
    std::vector<std::vector<Glyph>> lines(1);
    float lineWidth = 0.f;
    auto breakLine = [&] {
        lines.emplace_back();
        lineWidth = 0.f;
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (char32_t cp : DecodeUtf8(runs[r].text)) {
            if (cp == U'\n') {
                breakLine();
                continue;
            }
            float advance = GlyphAdvance(cp, fontSize);
            float step = (lines.back().empty() ? 0.f : static_cast<float>(spacingX)) + advance;
            // A glyph wider than maxWidth is still placed on an empty line, since breaking there
            // would only open another empty one. At size 10 and maxWidth 20, "ab cd" reaches 19.0
            // after c; d would make it 24.6, so c moves down with it and the lines are "ab" and
            // "cd".
            if (maxWidth > 0.f && !lines.back().empty() && lineWidth + step > maxWidth) {
                std::vector<Glyph>& current = lines.back();
                auto space = std::find_if(current.rbegin(), current.rend(),
                                          [](const Glyph& g) { return g.cp == U' '; });
                std::vector<Glyph> carried;
                // An overflowing space already ends the word before it, so the line stays as it is
                // and nothing is carried.
                if (space != current.rend() && cp != U' ') {
                    auto cut = space.base(); // first glyph after the space
                    carried.assign(cut, current.end());
                    // The reverse iterator's base lies one past the space, so cut - 1 also removes
                    // the space and the finished line does not count its width.
                    current.erase(cut - 1, current.end());
                }
                breakLine();
                // The width is summed afresh because the first glyph of a line has no spacing
                // before it; the step of the current glyph is recomputed below for the same
                // reason.
                for (const Glyph& g : carried) {
                    lineWidth += (lines.back().empty() ? 0.f : static_cast<float>(spacingX)) + g.advance;
                    lines.back().push_back(g);
                }
                if (cp == U' ') continue; // a break swallows the space it happens at
                step = (lines.back().empty() ? 0.f : static_cast<float>(spacingX)) + advance;
            }
            lines.back().push_back({r, cp, advance});
            lineWidth += step;
        }
    }
    // Cut only after wrapping, so the limit counts wrapped lines as well as those made by '\n'.
    if (maxLines > 0 && lines.size() > static_cast<std::size_t>(maxLines))
        lines.resize(static_cast<std::size_t>(maxLines));

    TextLayout layout;
    layout.lineHeight = static_cast<float>(fontSize + spacingY);
    for (const std::vector<Glyph>& glyphs : lines) {
        LaidOutLine line;
        float x = 0.f;
        std::u32string pending;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            // Added before a new segment records its x, so the gap between two runs belongs to
            // neither segment's width.
            if (i > 0) x += static_cast<float>(spacingX);
            if (line.segments.empty() || line.segments.back().run != glyphs[i].run) {
                // A segment gets its text only when the next one starts; the last is closed after
                // the loop.
                if (!line.segments.empty()) line.segments.back().text = EncodeUtf8(pending);
                pending.clear();
                line.segments.push_back({glyphs[i].run, {}, x, 0.f});
            }
            pending.push_back(glyphs[i].cp);
            x += glyphs[i].advance;
            line.segments.back().width = x - line.segments.back().x;
        }
        if (!line.segments.empty()) line.segments.back().text = EncodeUtf8(pending);
        line.width = x;
        layout.width = std::max(layout.width, x);
        layout.lines.push_back(std::move(line));
    }
    auto count = static_cast<float>(layout.lines.size());
    // The last line has no spacing below it: three lines at size 20 with spacing 4 give 3 * 24 - 4
    // = 68. Empty input still counts as one line.
    layout.height = count * layout.lineHeight - static_cast<float>(spacingY);
    return layout;
}

} // namespace Vek::Engine
