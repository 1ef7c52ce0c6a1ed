#include "engine/render/TintedSurface.h"

#include "engine/ui/Material.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Vek::Engine {
namespace {

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

} // namespace

Surface TintedSurface(const Texture2D& texture, int x, int y, int w, int h, Color tint,
                      const Material* material) {
    w = std::max(0, std::min(w, texture.width() - x));
    h = std::max(0, std::min(h, texture.height() - y));
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1)));
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    for (int j = 0; j < h; ++j) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + j * stride);
        for (int i = 0; i < w; ++i) {
            Color c = texture.GetPixel(x + i, y + j);
            if (material) {
                Vector2 uv{(static_cast<float>(i) + 0.5f) / static_cast<float>(w),
                           1.f - (static_cast<float>(j) + 0.5f) / static_cast<float>(h)};
                c = material->Shade(c, uv);
            }
            c = c * tint;
            std::uint32_t a = Byte(c.a);
            row[i] = a << 24 | std::uint32_t(Byte(c.r * c.a)) << 16 | std::uint32_t(Byte(c.g * c.a)) << 8 |
                     Byte(c.b * c.a);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

} // namespace Vek::Engine
