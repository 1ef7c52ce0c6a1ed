#pragma once
// The client's fixed colours: quality colours (as values, texts and localized
// names), the colour-id palette of labels and markup, faction, gradient, outline
// and shadow colours, hero-potential thresholds, the colour lists of the stored
// colour-data asset, and a few clamped colour operations.

#include "engine/ui/Color.h"
#include "ui/text/ColorPalette.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Utils {

// Ids of the palette that have a name.
enum class ColorDefine : int {
    White = 0,
    Violet = 1,
    Green = 2,
    SandyBeige = 3,
    Blue = 4,
    Puce = 5,
    Brown = 6,
    Red = 7,
    Gray = 8,
    Yellow = 9,
    VioletGold = 17,
    CarmotGold = 18,
    DarkGold = 19,
};

// The stored colour-data asset.
struct ColorData {
    std::vector<Engine::Color> qualityColors;
    std::vector<Engine::Color> itemColors;
    std::vector<Engine::Color> guideColors;
};

class ColorUtil {
public:
    using Color = Engine::Color;

    static constexpr int BLACK = 0, WHITE = 1, GREEN = 2, BLUE = 3, VIOLET = 4, ORANGE = 5, RED = 6,
                         MULTICOLOR = 7;

    static constexpr const auto& ColorStrings = ColorPalette::ColorStrings;
    static constexpr const auto& COLOR_BY_ID_String = ColorPalette::COLOR_BY_ID_String;
    static constexpr const auto& COLOR_BY_ID_String2 = ColorPalette::COLOR_BY_ID_String2;
    static constexpr std::array<std::string_view, 3> FACTION_COLOR{"EE73F3", "11d311", "ff645c"};

    // Quality names from the text table, looked up once at first use.
    static const std::vector<std::string>& ColorName();
    static const std::array<Color, 11>& ColorNums();
    static const std::array<Color, 20>& COLOR_BY_ID();
    static const std::array<Color, 22>& glowList();
    static const std::array<Color, 8>& GRADIENT_COLOR_BY_ID();
    static const std::array<Color, 2>& OUTLINE_EFFECT_COLOR_BY_ID();
    static const std::array<Color, 2>& SHADOW_EFFECT_COLOR_BY_ID();
    // Ascending hero-potential thresholds; the scripts may replace them.
    static std::vector<int>& PotentialFix();

    static void InitializeColorData(std::optional<ColorData> data);
    static Color ToColor(int rgb);
    static int PotentialToColorID(int potential);
    // Quality colours by quality 0..10; qualities outside give white.
    static Color GetColorByItemQuality(int quality);
    static std::string_view GetColorStringByItemQuality(int quality);
    static Color GetColorByQuality(int quality);
    static Color GetColorByHeroQuality(int quality);
    static Color GetColorByGuide(int index);

    static Color Minus(const Color& a, const Color& b);
    static Color MinusRBG(const Color& a, const Color& b);
    static Color Plus(const Color& a, const Color& b);
    static Color PlusRGB(const Color& a, const Color& b);
    static Color Dot(const Color& a, const Color& b);
    static Color DotRGB(const Color& a, const Color& b);
    static Color Dot(const Color& a, float f);
    static Color DotRGB(const Color& a, float f);
};

} // namespace Vek::Utils
