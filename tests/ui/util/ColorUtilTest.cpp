/*
 * Checks the colour tables, the lookups by potential and quality, the colour arithmetic and the
 * colour matrix against worked numbers. The quality lists live in static state filled by
 * InitializeColorData, so the test that loads them also empties them again. Matrix adjustments
 * chain on one object, each building on the result of the one before, and results are compared
 * with a small tolerance because they are floats.
 */
#include "ui/util/ColorMatrix.h"
#include "ui/util/ColorUtil.h"

#include <gtest/gtest.h>

namespace Vek::Utils {
namespace {

using Engine::Color;

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

TEST(ColorUtilTest, TablesHaveTheirSizesAndAgree) {
    EXPECT_EQ(ColorUtil::ColorStrings.size(), 11u);
    EXPECT_EQ(ColorUtil::COLOR_BY_ID_String.size(), 20u);
    EXPECT_EQ(ColorUtil::COLOR_BY_ID_String2.size(), 20u);
    EXPECT_EQ(ColorUtil::glowList().size(), 22u);
    EXPECT_EQ(ColorUtil::ColorName().size(), 11u);
    // The bracketed palette is the plain one in brackets, id for id.
    for (std::size_t id = 0; id < ColorUtil::COLOR_BY_ID_String.size(); ++id)
        EXPECT_EQ(ColorUtil::COLOR_BY_ID_String2[id],
                  "[" + std::string(ColorUtil::COLOR_BY_ID_String[id]) + "]")
            << id;
    // ParseHex is dereferenced without a check, so a palette string that did not parse would break
    // the test here and not give a plain mismatch.
    for (std::size_t id = 0; id < ColorUtil::COLOR_BY_ID().size(); ++id)
        ExpectColor(ColorUtil::COLOR_BY_ID()[id], *Color::ParseHex(ColorUtil::COLOR_BY_ID_String[id]));
    EXPECT_EQ(ColorPalette::ColorTagById(15), "[870a08]");
    // The palette ends at id 19, so 20 and -1 both fall back to white.
    EXPECT_EQ(ColorPalette::ColorTagById(20), "[ffffff]");
    EXPECT_EQ(ColorPalette::ColorTagById(-1), "[ffffff]");
    ExpectColor(ColorUtil::ToColor(0x11D311), ColorUtil::ColorNums()[2]);
    // The top byte, 0x7F, is ignored: the result is the same colour as without it, alpha included.
    ExpectColor(ColorUtil::ToColor(0x7F11D311), ColorUtil::ColorNums()[2]);
    ExpectColor(ColorUtil::GRADIENT_COLOR_BY_ID()[6], Color{36 / 255.f, 118 / 255.f, 242 / 255.f, 1});
}

TEST(ColorUtilTest, PotentialThresholds) {
    // A step begins exactly at its threshold: 49 is still id 0 and 50 is id 1, 199 is id 6 and 200
    // is id 7. Negative and very high values stay on the end ids.
    for (auto [potential, id] :
         {std::pair{49, 0}, {50, 1}, {59, 1}, {60, 2}, {199, 6}, {200, 7}, {1000, 7}, {-5, 0}})
        EXPECT_EQ(ColorUtil::PotentialToColorID(potential), id) << potential;
}

TEST(ColorUtilTest, AssetListsClampAndDefaultToWhite) {
    ColorUtil::InitializeColorData(std::nullopt);
    ExpectColor(ColorUtil::GetColorByQuality(3), Color::White());
    const Color a{0.1f, 0, 0, 1}, b{0.2f, 0, 0, 1}, c{0.3f, 0, 0, 1};
    // Qualities count from 1, so 2 picks the second entry, b. Values below 1 take the first entry
    // and values above the size take the last: 9 gives c.
    ColorUtil::InitializeColorData(ColorData{{a, b, c}, {b}, {c, a}});
    for (auto [quality, expected] : {std::pair{0, a}, {1, a}, {-4, a}, {2, b}, {3, c}, {9, c}})
        ExpectColor(ColorUtil::GetColorByQuality(quality), expected);
    // The hero list holds only b, so quality 5 clamps to it.
    ExpectColor(ColorUtil::GetColorByHeroQuality(5), b);
    ExpectColor(ColorUtil::GetColorByGuide(2), a);
    ColorUtil::InitializeColorData(std::nullopt);
}

TEST(ColorUtilTest, ClampedOperations) {
    const Color a{0.2f, 0.2f, 0.2f, 0.5f}, b{0.5f, 0.1f, 0.3f, 1.f};
    // Red is 0.2 - 0.5, which clamps to 0, and green is 0.2 - 0.1 = 0.1. Alpha stays at the first
    // colour's 0.5, whereas Minus subtracts it too and reaches 0.
    ExpectColor(ColorUtil::MinusRBG(a, b), {0, 0.1f, 0, 0.5f});
    ExpectColor(ColorUtil::Minus(a, b), {0, 0.1f, 0, 0});
    ExpectColor(ColorUtil::Plus(b, b), {1, 0.2f, 0.6f, 1});
    ExpectColor(ColorUtil::PlusRGB(a, b), {0.7f, 0.3f, 0.5f, 0.5f});
    ExpectColor(ColorUtil::Dot(a, b), {0.1f, 0.02f, 0.06f, 0.5f});
    ExpectColor(ColorUtil::DotRGB(a, b), {0.1f, 0.02f, 0.06f, 0.5f});
    // Scaling by a number is not clamped: 0.5 * 4 gives 2. Dot scales alpha as well, while DotRGB
    // leaves it at 1.
    ExpectColor(ColorUtil::Dot(b, 4.f), {2.f, 0.4f, 1.2f, 4.f});
    ExpectColor(ColorUtil::DotRGB(b, 4.f), {2.f, 0.4f, 1.2f, 1.f});
}

void ExpectValues(const ColorMatrix::Values& actual, const ColorMatrix::Values& expected) {
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << i;
}

TEST(ColorMatrixTest, Adjustments) {
    // A default-constructed matrix is all zeros, not the identity; the chains below start from
    // M(), which is the identity.
    ExpectValues(ColorMatrix().Data(), ColorMatrix::Values{});
    ExpectValues(ColorMatrix::M().Contrast(0).Brightness(0).Hue(0).Saturation(0).Data(),
                 ColorMatrix::IDENTITY);
    // Full desaturation gives the three colour rows the same luminance weights, so red, green and
    // blue come out equal, and the alpha row is untouched.
    ExpectValues(ColorMatrix::M().Saturation(-1).Data(),
                 {0.299f, 0.587f, 0.114f, 0, 0, 0.299f, 0.587f, 0.114f, 0, 0,
                  0.299f, 0.587f, 0.114f, 0, 0, 0,      0,      0,      1, 0});
    // The fifth column is an offset on the 0 to 255 scale: 0.5 * 255 = 127.5.
    ExpectValues(ColorMatrix::M().Brightness(0.5f).Data(),
                 {1, 0, 0, 0, 127.5f, 0, 1, 0, 0, 127.5f, 0, 0, 1, 0, 127.5f, 0, 0, 0, 1, 0});
    ExpectValues(ColorMatrix::M().Invert().Invert().Data(), ColorMatrix::IDENTITY);
    // Order: the matrix applies its old transform first. Brightness then invert
    // negates the offset added before.
    ExpectValues(ColorMatrix::M().Brightness(0.1f).Invert().Data(),
                 {-1, 0, 0, 0, 229.5f, 0, -1, 0, 0, 229.5f, 0, 0, -1, 0, 229.5f, 0, 0, 0, 1, 0});
    // A full tint with red puts the luminance into the red row and clears green and blue.
    ExpectValues(ColorMatrix::M().Tint(Color{1, 0, 0, 1}, 1).Data(),
                 {0.299f, 0.587f, 0.114f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0});
}

TEST(ColorMatrixTest, CachedRowsFollowLaterChanges) {
    ColorMatrix m = ColorMatrix::M();
    // Reading the row first matters: a row cached here and not refreshed by Invert would fail the
    // next check.
    EXPECT_EQ(m.Line0(), (ColorMatrix::Vector4{1, 0, 0, 0}));
    m.Invert();
    EXPECT_EQ(m.Line0(), (ColorMatrix::Vector4{-1, 0, 0, 0}));
    // Addition returns the offsets divided by 255, so the 255 added by Invert reads as 1.
    // Brightness(-1) then takes it back to 0.
    EXPECT_EQ(m.Addition(), (ColorMatrix::Vector4{1, 1, 1, 0}));
    m.Brightness(-1);
    EXPECT_EQ(m.Addition(), (ColorMatrix::Vector4{0, 0, 0, 0}));
}

} // namespace
} // namespace Vek::Utils
