#pragma once
// Builds display texts in the labels' bracket markup: "[rrggbb]" opens a colour and
// "[-]" closes it, "[b]" and "[i]" switch on bold and italic. Every appender returns
// the builder so that calls chain.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Vek::Utils {

enum class TextStyle : std::int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class TextBuilder {
public:
    static constexpr std::string_view kNoColor = "NONE";

    TextBuilder& Start();
    std::string Get() const { return sb; }

    TextBuilder& Str(std::string_view b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal);
    TextBuilder& Int(std::int64_t b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal);
    TextBuilder& Long(std::int64_t b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal);
    TextBuilder& Short(std::int16_t b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal);
    TextBuilder& SByte(std::int8_t b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal);
    TextBuilder& Byte(std::uint8_t b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal);
    TextBuilder& UShort(std::uint16_t b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal);
    TextBuilder& UInt(std::uint32_t b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal);
    TextBuilder& ULong(std::uint64_t b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal);
    TextBuilder& Char(char32_t b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal);
    TextBuilder& Chars(std::span<const char32_t> b, std::string_view c = kNoColor,
                       TextStyle style = TextStyle::Normal);
    TextBuilder& Bool(bool b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal);
    TextBuilder& Float(float b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal);
    TextBuilder& Double(double b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal);
    // Any object by its own text form.
    template <class T>
    TextBuilder& Obj(const T& b, std::string_view c = kNoColor, TextStyle style = TextStyle::Normal) {
        return Str(b.ToString(), c, style);
    }

    // Opens the colour (unless "NONE") and the style; true when it wrote anything.
    bool FontBegin(std::string_view c, TextStyle style);
    TextBuilder& FontEnd();
    // Opens the colour even for "NONE", then the style.
    TextBuilder& AppendFontBegin(std::string_view c, TextStyle style = TextStyle::Normal);
    // "[f]" + c + "[-]": `f` is the colour, `c` the text.
    TextBuilder& AppendFont(std::string_view f, std::string_view c);
    TextBuilder& AppendFontEnd();
    TextBuilder& FE();
    // Opens colour id `colorId` of the palette (white past its end), then the style.
    TextBuilder& F0(int colorId, TextStyle style = TextStyle::Normal);

private:
    TextBuilder& Wrapped(std::string_view value, std::string_view c, TextStyle style);
    void AppendStyle(TextStyle style);

    std::string sb;
};

// One character as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

} // namespace Vek::Utils
