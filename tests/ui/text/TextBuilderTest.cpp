/*
 * Runs small chains of appends through TextBuilder and compares the tagged string that comes out.
 * Coloured or styled text is written as the opening tags, the text and a single closing [-], while
 * plain text gets no tags. The builder keeps what was appended until Start empties it, so the
 * table loop creates a new builder for each case.
 */
#include "ui/text/TextBuilder.h"

#include <gtest/gtest.h>

namespace Vek::Utils {
namespace {

TEST(TextBuilderTest, ValueAppendersWrapColourAndStyle) {
    struct Case {
        std::function<void(TextBuilder&)> build;
        const char* expected;
    };
    // "NONE" works differently in two places: Str leaves the colour tag out but still closes the
    // style with [-], while AppendFontBegin writes the word into the tag as it stands. F0 takes a
    // palette id, and 20 and -1 lie outside the palette, so both give ffffff.
    const Case cases[] = {
        {[](TextBuilder& b) { b.Str("x", "ff0000", TextStyle::Bold); }, "[ff0000][b]x[-]"},
        {[](TextBuilder& b) { b.Str("x"); }, "x"},
        {[](TextBuilder& b) { b.Int(5, "d7bd70"); }, "[d7bd70]5[-]"},
        {[](TextBuilder& b) { b.Str("x", "NONE", TextStyle::Italic); }, "[i]x[-]"},
        {[](TextBuilder& b) { b.Str("x", "NONE", TextStyle::BoldAndItalic); }, "[i][b]x[-]"},
        {[](TextBuilder& b) { b.Bool(true); }, "True"},
        {[](TextBuilder& b) { b.Bool(false, "aaaaaa"); }, "[aaaaaa]False[-]"},
        {[](TextBuilder& b) { b.SByte(-5).Byte(250).Short(-300).UShort(65535); }, "-5250-30065535"},
        {[](TextBuilder& b) { b.UInt(4000000000u).ULong(18446744073709551615u).Long(-1); },
         "400000000018446744073709551615-1"},
        {[](TextBuilder& b) { b.Float(0.5f).Str(" ").Double(0.1); }, "0.5 0.1"},
        {[](TextBuilder& b) { b.Char(U'你'); }, "你"},
        {[](TextBuilder& b) {
             const char32_t cs[] = {U'a', U'好'};
             b.Chars(cs, "123456");
         },
         "[123456]a好[-]"},
        {[](TextBuilder& b) { b.AppendFontBegin("NONE"); }, "[NONE]"},
        {[](TextBuilder& b) { b.AppendFontBegin("abcdef", TextStyle::Bold).Str("x").FE(); },
         "[abcdef][b]x[-]"},
        {[](TextBuilder& b) { b.AppendFont("ff0000", "text"); }, "[ff0000]text[-]"},
        {[](TextBuilder& b) { b.F0(6).Str("abc").FE(); }, "[e88d21]abc[-]"},
        {[](TextBuilder& b) { b.F0(15, TextStyle::Italic); }, "[870a08][i]"},
        {[](TextBuilder& b) { b.F0(20).F0(-1); }, "[ffffff][ffffff]"},
        {[](TextBuilder& b) { b.FontEnd().AppendFontEnd(); }, "[-][-]"},
    };
    for (const Case& c : cases) {
        TextBuilder b;
        c.build(b);
        EXPECT_EQ(b.Get(), c.expected);
    }
}

TEST(TextBuilderTest, StartEmptiesAndGetCopies) {
    TextBuilder b;
    b.Str("abc");
    EXPECT_EQ(b.Get(), "abc");
    EXPECT_EQ(b.Get(), "abc");
    EXPECT_EQ(b.Start().Get(), "");
    EXPECT_TRUE(b.FontBegin("ff0000", TextStyle::Normal));
    // FontBegin returns whether it opened a tag. With NONE and Normal there is none to write, so
    // the text stays empty.
    EXPECT_FALSE(b.Start().FontBegin("NONE", TextStyle::Normal));
    EXPECT_EQ(b.Get(), "");
}

} // namespace
} // namespace Vek::Utils
