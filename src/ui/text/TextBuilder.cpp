/*
 * Collects marked-up text in one string, sb, that grows with each append. The typed appenders turn
 * their value into text and go through Wrapped, which writes the opening tags, the value and the
 * closing tag together. AppendFontBegin and F0 leave their tags open, so the caller ends them with
 * FontEnd, AppendFontEnd or FE. Get copies the text without clearing it, so a reused builder needs
 * Start before the next text.
 */
#include "ui/text/TextBuilder.h"

#include "ui/text/ColorPalette.h"
#include "ui/text/FormatArg.h"

namespace Vek::Utils {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

TextBuilder& TextBuilder::Start() {
    sb.clear();
    return *this;
}

void TextBuilder::AppendStyle(TextStyle style) {
    switch (style) {
        case TextStyle::Bold:
            sb += "[b]";
            break;
        case TextStyle::Italic:
            sb += "[i]";
            break;
        case TextStyle::BoldAndItalic:
            sb += "[i][b]";
            break;
        case TextStyle::Normal:
            break;
    }
}

// The result tells Wrapped whether a closing tag is due. Writing "[-]" after plain text would
// close a colour that the caller had opened around it.
bool TextBuilder::FontBegin(std::string_view c, TextStyle style) {
    bool opened = false;
    if (c != kNoColor) {
        sb += "[";
        sb += c;
        sb += "]";
        opened = true;
    }
    AppendStyle(style);
    return opened || style != TextStyle::Normal;
}

// Colour and style share one closing tag: "Hi" with "ff0000" and Bold gives "[ff0000][b]Hi[-]",
// while "Hi" with the default arguments stays "Hi".
TextBuilder& TextBuilder::Wrapped(std::string_view value, std::string_view c, TextStyle style) {
    bool opened = FontBegin(c, style);
    sb += value;
    if (opened) sb += "[-]";
    return *this;
}

TextBuilder& TextBuilder::Str(std::string_view b, std::string_view c, TextStyle style) {
    return Wrapped(b, c, style);
}
TextBuilder& TextBuilder::Int(std::int64_t b, std::string_view c, TextStyle style) {
    return Wrapped(std::to_string(b), c, style);
}
TextBuilder& TextBuilder::Long(std::int64_t b, std::string_view c, TextStyle style) {
    return Wrapped(std::to_string(b), c, style);
}
TextBuilder& TextBuilder::Short(std::int16_t b, std::string_view c, TextStyle style) {
    return Wrapped(std::to_string(b), c, style);
}
// std::to_string promotes the small integer to int, so 65 is written as "65" and not as the
// character "A". The same holds for Byte.
TextBuilder& TextBuilder::SByte(std::int8_t b, std::string_view c, TextStyle style) {
    return Wrapped(std::to_string(b), c, style);
}
TextBuilder& TextBuilder::Byte(std::uint8_t b, std::string_view c, TextStyle style) {
    return Wrapped(std::to_string(b), c, style);
}
TextBuilder& TextBuilder::UShort(std::uint16_t b, std::string_view c, TextStyle style) {
    return Wrapped(std::to_string(b), c, style);
}
TextBuilder& TextBuilder::UInt(std::uint32_t b, std::string_view c, TextStyle style) {
    return Wrapped(std::to_string(b), c, style);
}
TextBuilder& TextBuilder::ULong(std::uint64_t b, std::string_view c, TextStyle style) {
    return Wrapped(std::to_string(b), c, style);
}
TextBuilder& TextBuilder::Bool(bool b, std::string_view c, TextStyle style) {
    return Wrapped(b ? "True" : "False", c, style);
}
TextBuilder& TextBuilder::Float(float b, std::string_view c, TextStyle style) {
    return Wrapped(ShortestText(b), c, style);
}
TextBuilder& TextBuilder::Double(double b, std::string_view c, TextStyle style) {
    return Wrapped(ShortestText(b), c, style);
}

TextBuilder& TextBuilder::Char(char32_t b, std::string_view c, TextStyle style) {
    std::string text;
    AppendUtf8(text, b);
    return Wrapped(text, c, style);
}

// The whole run is encoded first, so it gets one pair of tags instead of one pair per character.
TextBuilder& TextBuilder::Chars(std::span<const char32_t> b, std::string_view c, TextStyle style) {
    std::string text;
    for (char32_t ch : b) AppendUtf8(text, ch);
    return Wrapped(text, c, style);
}

TextBuilder& TextBuilder::FontEnd() { return AppendFontEnd(); }

// Unlike FontBegin it returns the builder and not whether a tag was written, as it writes the
// colour tag in every case; a closing call is always due.
TextBuilder& TextBuilder::AppendFontBegin(std::string_view c, TextStyle style) {
    sb += "[";
    sb += c;
    sb += "]";
    AppendStyle(style);
    return *this;
}

TextBuilder& TextBuilder::AppendFont(std::string_view f, std::string_view c) {
    sb += "[";
    sb += f;
    sb += "]";
    sb += c;
    sb += "[-]";
    return *this;
}

TextBuilder& TextBuilder::AppendFontEnd() {
    sb += "[-]";
    return *this;
}

TextBuilder& TextBuilder::FE() { return AppendFontEnd(); }

// The palette's tag is appended as it comes, with no brackets added here, unlike the colour texts
// passed to the other methods.
TextBuilder& TextBuilder::F0(int colorId, TextStyle style) {
    sb += ColorPalette::ColorTagById(colorId);
    AppendStyle(style);
    return *this;
}

} // namespace Vek::Utils
