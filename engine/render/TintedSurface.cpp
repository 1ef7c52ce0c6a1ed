#include "engine/render/TintedSurface.h"

#include "engine/ui/ChannelByte.h"
#include "engine/ui/Material.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Vek::Engine {
namespace {

// One premultiplied cairo pixel of a colour already tinted.
std::uint32_t Premultiplied(const Color& c) {
    return std::uint32_t(ChannelByte(c.a)) << 24 | std::uint32_t(ChannelByte(c.r * c.a)) << 16 |
           std::uint32_t(ChannelByte(c.g * c.a)) << 8 | ChannelByte(c.b * c.a);
}

// The common region: texels as they stand, only tinted. Each channel's 256 tinted values
// are worked out once, the very floats the texel-by-texel path multiplies, so the bytes are
// the same.
void PaintTinted(const Texture2D& texture, int x, int y, int w, int h, Color tint, unsigned char* data,
                 int stride) {
    std::array<std::array<float, 256>, 4> tinted;
    const float by[4] = {tint.r, tint.g, tint.b, tint.a};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 256; ++k) tinted[c][k] = k / 255.f * by[c];
    const std::uint8_t* rgba = texture.Rgba().data();
    for (int j = 0; j < h; ++j) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + j * stride);
        const std::uint8_t* texel = rgba + (static_cast<std::size_t>(y + j) * texture.width() + x) * 4;
        for (int i = 0; i < w; ++i, texel += 4)
            row[i] = Premultiplied(
                {tinted[0][texel[0]], tinted[1][texel[1]], tinted[2][texel[2]], tinted[3][texel[3]]});
    }
}

// The texel shown at column i, row j of a w × h region under a material's offsets
// (fractions of the region, v up): the main texture offset scrolls the picture round, as
// a repeating texture does; the slide offset moves it out of the region and leaves the
// region clear behind it, as a gate that opens.
Color OffsetTexel(const Texture2D& texture, int x, int y, int w, int h, int i, int j, Vector2 scroll,
                  Vector2 slide) {
    const auto place = [](double at, float by, float slideBy) {
        double scrolled = at + by;
        scrolled -= std::floor(scrolled);
        return scrolled + slideBy;
    };
    const double u = place((i + 0.5) / w, scroll.x, slide.x);
    const double v = place(1.0 - (j + 0.5) / h, scroll.y, slide.y);
    if (u < 0 || u >= 1 || v < 0 || v >= 1) return Color::Clear();
    const int column = std::min(w - 1, static_cast<int>(u * w));
    const int row = std::min(h - 1, static_cast<int>((1.0 - v) * h));
    return texture.GetPixel(x + column, y + row);
}

} // namespace

Surface TintedSurface(const Texture2D& texture, int x, int y, int w, int h, Color tint,
                      const Material* material) {
    w = std::max(0, std::min(w, texture.width() - x));
    h = std::max(0, std::min(h, texture.height() - y));
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1)));
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    const Vector2 scroll = material ? material->mainTextureOffset : Vector2{};
    const Vector2 slide = material ? material->SlideOffset() : Vector2{};
    const bool shifted = scroll != Vector2{} || slide != Vector2{};
    if (!material && !shifted && x >= 0 && y >= 0) {
        PaintTinted(texture, x, y, w, h, tint, data, stride);
        cairo_surface_mark_dirty(surface.get());
        return surface;
    }
    for (int j = 0; j < h; ++j) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + j * stride);
        for (int i = 0; i < w; ++i) {
            Color c = shifted ? OffsetTexel(texture, x, y, w, h, i, j, scroll, slide)
                              : texture.GetPixel(x + i, y + j);
            if (material) {
                Vector2 uv{(static_cast<float>(i) + 0.5f) / static_cast<float>(w),
                           1.f - (static_cast<float>(j) + 0.5f) / static_cast<float>(h)};
                c = material->Shade(c, uv);
            }
            row[i] = Premultiplied(c * tint);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

} // namespace Vek::Engine
