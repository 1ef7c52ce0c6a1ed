#pragma once
// Deterministic text metrics: every glyph advances by a fixed fraction of the font
// size from one table, so a label lays out the same on every machine, headless or
// drawn. The renderer places text where this layout says.

#include "engine/ui/TextMarkup.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {

// Decodes UTF-8; invalid bytes become U+FFFD, one per byte.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Advance of one glyph at a font size, in UI units.
float GlyphAdvance(char32_t codepoint, int fontSize);
float MeasureWidth(std::string_view utf8, int fontSize, int spacingX = 0);

struct LaidOutSegment {
    std::size_t run = 0; // index into the runs that were laid out
    std::string text;
    float x = 0.f; // from the line's left edge
    float width = 0.f;
};

struct LaidOutLine {
    std::vector<LaidOutSegment> segments;
    float width = 0.f;
};

struct TextLayout {
    std::vector<LaidOutLine> lines;
    float lineHeight = 0.f; // font size + vertical spacing
    float width = 0.f;      // widest line
    float height = 0.f;     // lines × line height − spacing
};

// Breaks at '\n' and, when maxWidth > 0, before the glyph that would pass maxWidth
// (at the last space of the line when there is one). maxLines > 0 drops further lines.
TextLayout LayoutText(const std::vector<TextRun>& runs, int fontSize, float maxWidth = 0.f, int spacingX = 0,
                      int spacingY = 0, int maxLines = 0);

} // namespace Vek::Engine
