// The bytes of pictures on their way to and from cairo's premultiplied surfaces: screenshots
// and every sprite's region go through these conversions, so they are checked against the
// float formulas byte for byte, not within a tolerance.

#include "engine/render/TintedSurface.h"
#include "engine/render/UIRenderer.h"
#include "engine/ui/ChannelByte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

namespace Vek::Engine {
namespace {

// The reference the conversions are held to: clamp to 0..1, scale, and round halves upward. It is
// not meant for NaN, which clamp passes on and lround has no defined result for, so the table of
// end values states that byte outright.
std::uint8_t RoundedChannel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

TEST(PixelBytesTest, AChannelRoundsAsTheFloatFormulaDoesHalvesIncluded) {
    for (int k = 0; k < 256; ++k) {
        // Halfway between the bytes k and k + 1, where a different rounding rule would show. For k
        // = 255 it lies above 1 and clamps to 255.
        const float tie = (static_cast<float>(k) + 0.5f) / 255.f;
        EXPECT_EQ(ChannelByte(tie), RoundedChannel(tie)) << k;
        for (int alpha = 0; alpha < 256; ++alpha) {
            // Every product of a byte value and a byte alpha, the numbers that premultiplying
            // rounds.
            const float product = k / 255.f * (alpha / 255.f);
            ASSERT_EQ(ChannelByte(product), RoundedChannel(product)) << k << " x " << alpha;
        }
    }
    const struct {
        float channel;
        std::uint8_t byte;
    } ends[] = {{-0.25f, 0},
                {-0.f, 0},
                {1.f, 255},
                {7.f, 255},
                {std::numeric_limits<float>::infinity(), 255},
                {-std::numeric_limits<float>::infinity(), 0},
                {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& end : ends) EXPECT_EQ(ChannelByte(end.channel), end.byte) << end.channel;
}

// Every straight value under every alpha, tinted and premultiplied into a surface, then
// written and read back: each byte as the float formulas give it.
TEST(PixelBytesTest, PicturesReachTheSurfaceAndComeBackAsTheFloatFormulasGiveThem) {
    // A column stands for a colour value and a row for an alpha, so the picture holds all 65536
    // pairs. Green runs against red and blue, which shows it if it is swapped with either.
    Texture2D texture(256, 256);
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int v = 0; v < 256; ++v)
            texture.SetPixel(v, alpha, {v / 255.f, (255 - v) / 255.f, v / 255.f, alpha / 255.f});
    // Red and blue are equal in the texture; their different tints are what would reveal the two
    // being exchanged.
    const Color tint{1.f, 0.5f, 0.25f, 0.8f};
    Surface surface = TintedSurface(texture, 0, 0, 256, 256, tint);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // The stride counts bytes and may include padding, so rows are stepped in bytes before the
    // cast to 32-bit pixels.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const Color c = texture.GetPixel(x, y) * tint;
            // Cairo's ARGB32 word: alpha in the top byte, then red, green and blue, each already
            // multiplied by alpha. At x = 255, y = 255 the tinted alpha is 0.8, so alpha and red
            // are 204, green 0 and blue 0.25 * 0.8 * 255 = 51: 0xCCCC0033.
            const std::uint32_t want =
                std::uint32_t(RoundedChannel(c.a)) << 24 | std::uint32_t(RoundedChannel(c.r * c.a)) << 16 |
                std::uint32_t(RoundedChannel(c.g * c.a)) << 8 | RoundedChannel(c.b * c.a);
            ASSERT_EQ(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x], want) << x << ", " << y;
        }

    // Read back, each premultiplied byte cairo loads turns straight as the float division does.
    const std::string path = (std::filesystem::path(VEK_TEST_BINARY_DIR) / "pixel-bytes.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(texture, path, &error)) << error;
    const std::shared_ptr<Texture2D> back = ReadPng(path, &error);
    ASSERT_NE(back, nullptr) << error;
    // Cairo loads the same file on its own and supplies the premultiplied bytes that the expected
    // values are computed from. Low alphas lose precision: 100 at alpha 2 becomes 1, and 1 / 2 *
    // 255 = 127.5 comes back as 128.
    Surface loaded(cairo_image_surface_create_from_png(path.c_str()));
    const unsigned char* pixels = cairo_image_surface_get_data(loaded.get());
    const int pitch = cairo_image_surface_get_stride(loaded.get());
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(pixels + y * pitch)[x];
            const float a = static_cast<float>(p >> 24) / 255.f;
            // At alpha 0 the colour is gone, and dividing would give 0 / 0, so the result is set
            // to 0.
            const auto straight = [a](std::uint32_t v) {
                return RoundedChannel(a > 0.f ? std::min(1.f, static_cast<float>(v) / 255.f / a) : 0.f);
            };
            // Four bytes to a texel in the order red, green, blue, alpha, row after row without
            // padding.
            const std::uint8_t* got = &back->Rgba()[(static_cast<std::size_t>(y) * 256 + x) * 4];
            ASSERT_EQ(got[0], straight((p >> 16) & 0xFF)) << x << ", " << y;
            ASSERT_EQ(got[1], straight((p >> 8) & 0xFF)) << x << ", " << y;
            ASSERT_EQ(got[2], straight(p & 0xFF)) << x << ", " << y;
            ASSERT_EQ(got[3], p >> 24) << x << ", " << y;
            // The file holds the straight bytes themselves: an opaque texel comes back as sent.
            if (y == 255) {
                // Row 255 was filled with alpha 255, where premultiplying changes nothing, so the
                // comparison can go straight to the source bytes.
                for (int c = 0; c < 4; ++c) ASSERT_EQ(got[c], texture.Rgba()[(255u * 256 + x) * 4 + c]) << x;
            }
        }
}

TEST(PixelBytesTest, AnEmptyTextureWritesOneClearPixel) {
    const std::string path = (std::filesystem::path(VEK_TEST_BINARY_DIR) / "empty.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(Texture2D(0, 0), path, &error)) << error;
    const std::shared_ptr<Texture2D> back = ReadPng(path, &error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->width(), 1);
    EXPECT_EQ(back->height(), 1);
    EXPECT_EQ(back->GetPixel(0, 0), Color::Clear());
}

TEST(PixelBytesTest, ARegionReachingPastTheTexturesEdgesIsClearThere) {
    Texture2D texture(4, 4, Color::White());
    // The region starts at (-2, -1), so surface pixel (x, y) shows texel (x - 2, y - 1). Pixel (1,
    // 2) falls on texel (-1, 1), outside the texture, while (2, 1) is texel (0, 0), the first
    // white one.
    Surface surface = TintedSurface(texture, -2, -1, 4, 4, Color::White());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const auto at = [&](int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
    };
    // Clear means the whole word is zero, alpha included, not opaque black.
    EXPECT_EQ(at(0, 0), 0u);
    EXPECT_EQ(at(1, 2), 0u);
    EXPECT_EQ(at(2, 1), 0xFFFFFFFFu);
    EXPECT_EQ(at(3, 3), 0xFFFFFFFFu);
}

} // namespace
} // namespace Vek::Engine
