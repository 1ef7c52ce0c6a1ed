/*
 * Serves colours from tables that are built on the first call and then kept, and from an optional
 * set of colour lists that InitializeColorData stores. Lookups that find no list or no entry fall
 * back to white. The item-quality lookup counts from 0, while the list lookups count from 1 and
 * clamp. The arithmetic helpers work on float channels and differ in whether they touch alpha.
 */
#include "ui/util/ColorUtil.h"

#include "ui/text/Localized.h"

#include <algorithm>
#include <variant>

namespace Vek::Utils {

namespace {

using Color = Engine::Color;

// A text that does not parse becomes white instead of an error.
Color Hex(std::string_view text) { return Color::ParseHex(text).value_or(Color::White()); }

Color Rgb(int r, int g, int b, float a = 1.f) { return {r / 255.f, g / 255.f, b / 255.f, a}; }

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// Empty until InitializeColorData runs; being a function-local static, it is constructed on first
// use, whatever the start-up order of other statics.
std::optional<ColorData>& Data() {
    static std::optional<ColorData> data;
    return data;
}

// Quality 1 is the first entry. With 5 entries, quality 0 gives index 0 and quality 9 gives index
// 4. The empty check must come first, since clamp would otherwise get an upper bound of -1, below
// its lower bound.
Color FromList(const std::vector<Color>& list, int quality) {
    if (list.empty()) return Color::White();
    int index = std::clamp(quality - 1, 0, static_cast<int>(list.size()) - 1);
    return list[index];
}

} // namespace

// The texts are looked up once, so a later change of the text table does not show in this list.
const std::vector<std::string>& ColorUtil::ColorName() {
    static const std::vector<std::string> names = [] {
        using Key = std::variant<int, const char*>;
        // The position in this list is the index of the name, so the order matters: 757 sits at
        // index 7, between 457 and 458.
        const Key keys[] = {451, 452, 453, 454, 455, 456, 457, 757, 458, "carmotHeroColor", "darkHeroColor"};
        std::vector<std::string> out;
        for (const Key& key : keys)
            out.push_back(std::holds_alternative<int>(key)
                              ? Localized::Instance().Replace(std::get<int>(key))
                              : Localized::Instance().Replace(std::string_view(std::get<const char*>(key))));
        return out;
    }();
    return names;
}

// The loop runs over the 11 result slots, so ColorStrings must have at least that many entries.
const std::array<Color, 11>& ColorUtil::ColorNums() {
    static const std::array<Color, 11> colors = [] {
        std::array<Color, 11> out;
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = Hex(ColorStrings[i]);
        return out;
    }();
    return colors;
}

const std::array<Color, 20>& ColorUtil::COLOR_BY_ID() {
    static const std::array<Color, 20> colors = [] {
        std::array<Color, 20> out;
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = Hex(COLOR_BY_ID_String[i]);
        return out;
    }();
    return colors;
}

// All entries are black. GeneralLabel indexes this list with a palette id, so it must not become
// shorter than COLOR_BY_ID.
const std::array<Color, 22>& ColorUtil::glowList() {
    static const std::array<Color, 22> colors = [] {
        std::array<Color, 22> out;
        out.fill(Color::Black());
        return out;
    }();
    return colors;
}

const std::array<Color, 8>& ColorUtil::GRADIENT_COLOR_BY_ID() {
    static const std::array<Color, 8> colors{Rgb(255, 255, 255), Rgb(178, 178, 178), Rgb(218, 155, 34),
                                             Rgb(255, 214, 105), Rgb(232, 221, 133), Rgb(121, 101, 52),
                                             Rgb(36, 118, 242),  Rgb(120, 213, 255)};
    return colors;
}

const std::array<Color, 2>& ColorUtil::OUTLINE_EFFECT_COLOR_BY_ID() {
    static const std::array<Color, 2> colors{Hex("000000"), Hex("0F0F0F")};
    return colors;
}

const std::array<Color, 2>& ColorUtil::SHADOW_EFFECT_COLOR_BY_ID() {
    static const std::array<Color, 2> colors{Color::Black(), Color{1.f, 1.f, 1.f, 0.9f}};
    return colors;
}

// Returns the live list, so edits take effect on the next PotentialToColorID call; it must stay
// ascending.
std::vector<int>& ColorUtil::PotentialFix() {
    static std::vector<int> thresholds{50, 60, 80, 100, 150, 180, 200};
    return thresholds;
}

// Replaces the whole set; passing an empty optional makes the three list lookups return white
// again.
void ColorUtil::InitializeColorData(std::optional<ColorData> data) { Data() = std::move(data); }

// Takes 0xRRGGBB and ignores higher bits: 0xFF8000 gives red 1, green 128/255 and blue 0, with
// alpha 1.
Color ColorUtil::ToColor(int rgb) { return Rgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Counts the thresholds reached, stopping at the first larger one. With the initial list, 49 gives
// 0, 100 gives 4 and 200 or more gives 7.
int ColorUtil::PotentialToColorID(int potential) {
    int passed = 0;
    for (int threshold : PotentialFix()) {
        if (threshold > potential) break;
        ++passed;
    }
    return passed;
}

Color ColorUtil::GetColorByItemQuality(int quality) {
    return quality >= 0 && quality < static_cast<int>(ColorNums().size()) ? ColorNums()[quality]
                                                                          : Color::White();
}

std::string_view ColorUtil::GetColorStringByItemQuality(int quality) {
    return ColorPalette::QualityText(quality);
}

Color ColorUtil::GetColorByQuality(int quality) {
    return Data() ? FromList(Data()->qualityColors, quality) : Color::White();
}
Color ColorUtil::GetColorByHeroQuality(int quality) {
    return Data() ? FromList(Data()->itemColors, quality) : Color::White();
}
Color ColorUtil::GetColorByGuide(int index) {
    return Data() ? FromList(Data()->guideColors, index) : Color::White();
}

// Alpha is subtracted too, so the difference of two opaque colours is fully transparent; MinusRBG
// keeps the alpha of a.
Color ColorUtil::Minus(const Color& a, const Color& b) {
    return {Clamp01(a.r - b.r), Clamp01(a.g - b.g), Clamp01(a.b - b.b), Clamp01(a.a - b.a)};
}
Color ColorUtil::MinusRBG(const Color& a, const Color& b) {
    return {Clamp01(a.r - b.r), Clamp01(a.g - b.g), Clamp01(a.b - b.b), a.a};
}
Color ColorUtil::Plus(const Color& a, const Color& b) {
    return {Clamp01(a.r + b.r), Clamp01(a.g + b.g), Clamp01(a.b + b.b), Clamp01(a.a + b.a)};
}
Color ColorUtil::PlusRGB(const Color& a, const Color& b) {
    return {Clamp01(a.r + b.r), Clamp01(a.g + b.g), Clamp01(a.b + b.b), a.a};
}
// The products are not clamped, unlike the sums and differences above, so a factor over 1 can push
// channels past 1.
Color ColorUtil::Dot(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color ColorUtil::DotRGB(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a}; }
Color ColorUtil::Dot(const Color& a, float f) { return {a.r * f, a.g * f, a.b * f, a.a * f}; }
Color ColorUtil::DotRGB(const Color& a, float f) { return {a.r * f, a.g * f, a.b * f, a.a}; }

} // namespace Vek::Utils
