/*
 * Checks the text path from markup to lines. ParseMarkup splits a string into runs that carry a
 * style, the metrics give each glyph an advance proportional to the font size, and LayoutText
 * places the runs as segments on lines. A segment names its run by index, so colours and links can
 * be found again after wrapping. The expected widths are worked out by hand from the advances.
 */
#include "engine/ui/TextMarkup.h"
#include "engine/ui/TextMetrics.h"

#include <gtest/gtest.h>

namespace Vek::Engine {
namespace {

TEST(TextMarkup, RunsCarryColourAndStyle) {
    // Colours nest like a stack: red, then green on top; the first "[-]" uncovers red again and
    // the second leaves no colour, so the bold run has none.
    std::vector<TextRun> runs =
        ParseMarkup("a[ff0000]red[00ff00]green[-]back[-][b]bold[/b][url=hero:7]link[/url]");
    // An assertion rather than an expectation, because the lines below index up to runs[5].
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].style.color);
    EXPECT_EQ(runs[1].text, "red");
    EXPECT_EQ(*runs[1].style.color, (Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(runs[2].text, "green");
    EXPECT_EQ(runs[3].text, "back"); // "[-]" returns to the colour before
    EXPECT_EQ(*runs[3].style.color, (Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(runs[4].text, "bold");
    EXPECT_TRUE(runs[4].style.bold);
    EXPECT_FALSE(runs[4].style.color);
    EXPECT_EQ(runs[5].text, "link");
    EXPECT_EQ(runs[5].style.url, "hero:7");
}

TEST(TextMarkup, UnknownBracketsStayText) {
    const std::pair<const char*, const char*> cases[] = {
        {"[player]", "[player]"},       {"[12345]x", "[12345]x"}, // five digits is not a colour
        {"[ff00zz]x", "[ff00zz]x"},     {"[i]it[/i] [u]u[/u] [s]s[/s]", "it u s"},
        {"unclosed [b", "unclosed [b"}, {"[ff000080]half", "half"}, // eight digits carry alpha
    };
    for (auto [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain) << text;
    // With the second argument false the tags are not read and stay in the text as one run.
    EXPECT_EQ(ParseMarkup("[b]x", false)[0].text, "[b]x");
}

TEST(TextMetrics, AdvancesComeFromOneFixedTable) {
    EXPECT_FLOAT_EQ(GlyphAdvance(U'i', 20), 20 * 0.22f);
    EXPECT_FLOAT_EQ(GlyphAdvance(U'W', 20), 20 * 0.94f);
    EXPECT_FLOAT_EQ(GlyphAdvance(U'中', 20), 20.f); // CJK takes a full em
    EXPECT_FLOAT_EQ(GlyphAdvance(U'é', 20), 12.f);
    // Spacing goes between glyphs and not after the last: 5.6 + 5.6 + 2 = 13.2.
    EXPECT_FLOAT_EQ(MeasureWidth("ab", 10, 2), 5.6f + 5.6f + 2.f);
    // A byte that cannot start a UTF-8 sequence becomes U+FFFD and decoding goes on behind it. The
    // literal is split because 'a' is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(DecodeUtf8("\xff"
                         "a"),
              (std::u32string{0xFFFD, U'a'}));
}

TEST(TextMetrics, WrapsAtSpacesAndBreaksOnNewlines) {
    // 'a' advances 11.2 at size 20; "aaa aaa" is 78.4 wide.
    TextLayout layout = LayoutText(ParseMarkup("aaa aaa\n[ff0000]aa[-]a"), 20, 50.f);
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(layout.lines[0].segments[0].text, "aaa");
    EXPECT_EQ(layout.lines[1].segments[0].text, "aaa");
    ASSERT_EQ(layout.lines[2].segments.size(), 2u);
    EXPECT_EQ(layout.lines[2].segments[0].run, 1u); // the red run
    // The plain 'a' starts behind the two red ones, at 2 x 11.2.
    EXPECT_FLOAT_EQ(layout.lines[2].segments[1].x, 22.4f);
    // Three lines of 20, with no extra line spacing.
    EXPECT_FLOAT_EQ(layout.height, 60.f);
    // A word longer than the line is cut where it passes the width.
    EXPECT_EQ(LayoutText(ParseMarkup("aaaaaa"), 20, 50.f).lines.size(), 2u);
    // The last argument caps the number of lines: three come back as two.
    EXPECT_EQ(LayoutText(ParseMarkup("a\nb\nc"), 20, 0.f, 0, 0, 2).lines.size(), 2u);
}

} // namespace
} // namespace Vek::Engine
