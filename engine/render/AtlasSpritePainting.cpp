#include "engine/render/AtlasSpritePainting.h"

#include "engine/render/TintedSurface.h"

#include <algorithm>
#include <array>

namespace Vek::Engine {
namespace {

// Draws the part (sx, sy, sw, sh) of `image` (pixels, rows down) over `dest` (local space,
// y up).
void PaintPart(cairo_t* cr, cairo_surface_t* image, double sx, double sy, double sw, double sh,
               const Rect& dest) {
    if (sw <= 0 || sh <= 0 || dest.width <= 0.f || dest.height <= 0.f) return;
    cairo_save(cr);
    cairo_rectangle(cr, dest.x, dest.y, dest.width, dest.height);
    cairo_clip(cr);
    // Local space has y up; image rows run down from the rectangle's top.
    cairo_translate(cr, dest.x, dest.yMax());
    cairo_scale(cr, dest.width / sw, -dest.height / sh);
    cairo_set_source_surface(cr, image, -sx, -sy);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Three spans along one axis: the two borders at their pixel size and what lies between;
// borders that do not fit shrink in proportion and leave no middle.
struct Spans {
    std::array<double, 3> source; // pixels of the sprite
    std::array<double, 3> shown;  // local units of the rectangle
};

Spans SpansOf(double length, double first, double last, double shown) {
    first = std::clamp(first, 0.0, length);
    last = std::clamp(last, 0.0, length - first);
    double fit = first + last > shown && first + last > 0 ? shown / (first + last) : 1.0;
    return {{first, length - first - last, last},
            {first * fit, std::max(0.0, shown - (first + last) * fit), last * fit}};
}

void PaintSliced(cairo_t* cr, cairo_surface_t* image, const UISpriteData& sprite, const Rect& rect) {
    const Spans across = SpansOf(sprite.width, sprite.borderLeft, sprite.borderRight, rect.width);
    // Top to bottom in the sprite's rows; the rectangle's y runs up.
    const Spans down = SpansOf(sprite.height, sprite.borderTop, sprite.borderBottom, rect.height);
    double sy = 0, top = rect.yMax();
    for (int row = 0; row < 3; ++row) {
        double sx = 0, left = rect.x;
        const double h = down.shown[row];
        for (int column = 0; column < 3; ++column) {
            const double w = across.shown[column];
            PaintPart(cr, image, sx, sy, across.source[column], down.source[row],
                      {static_cast<float>(left), static_cast<float>(top - h), static_cast<float>(w),
                       static_cast<float>(h)});
            sx += across.source[column];
            left += w;
        }
        sy += down.source[row];
        top -= h;
    }
}

void PaintTiled(cairo_t* cr, cairo_surface_t* image, const Rect& rect) {
    cairo_save(cr);
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cr);
    cairo_translate(cr, rect.x, rect.yMax());
    cairo_scale(cr, 1.0, -1.0);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace

void PaintAtlasSprite(cairo_t* cr, const Texture2D& texture, const UISpriteData& sprite, UISprite::Type type,
                      const Rect& rect, Color tint, const Material* material) {
    if (sprite.width <= 0 || sprite.height <= 0 || rect.width <= 0.f || rect.height <= 0.f) return;
    Surface image = TintedSurface(texture, sprite.x, sprite.y, sprite.width, sprite.height, tint, material);
    switch (type) {
        case UISprite::Type::Sliced:
            PaintSliced(cr, image.get(), sprite, rect);
            break;
        case UISprite::Type::Tiled:
            PaintTiled(cr, image.get(), rect);
            break;
        case UISprite::Type::Simple:
        case UISprite::Type::Filled:
            PaintPart(cr, image.get(), 0, 0, sprite.width, sprite.height, rect);
            break;
    }
}

} // namespace Vek::Engine
