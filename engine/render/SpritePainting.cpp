/*
 * Decides whether a world sprite shows mirrored and paints it upright at a screen point. The two
 * steps are separate: ShownMirrored needs the view direction, while PaintUprightSprite takes the
 * answer as a flag along with the scale in pixels.
 */
#include "engine/render/SpritePainting.h"

#include "engine/render/TintedSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteRenderer.h"

#include <cmath>

namespace Vek::Engine {

bool ShownMirrored(const SpriteRenderer& sprite, Vector3 viewForward) {
    const GameObject& object = *sprite.GetGameObject();
    // Subtracting the transformed origin removes the object's position and leaves its forward
    // direction, which may still carry scale.
    const Vector3 origin = object.TransformPoint({0.f, 0.f, 0.f});
    const Vector3 forward = object.TransformPoint({0.f, 0.f, 1.f}) - origin;
    // A quarter turn leaves the sprite facing neither way: only a turn past it counts.
    const float along = forward.x * viewForward.x + forward.y * viewForward.y + forward.z * viewForward.z;
    // Multiplying the limit by both lengths makes it a cosine, whatever the scale: -0.01 is a turn
    // of about 90.6 degrees.
    const float length = std::sqrt(forward.x * forward.x + forward.y * forward.y + forward.z * forward.z) *
                         std::sqrt(viewForward.x * viewForward.x + viewForward.y * viewForward.y +
                                   viewForward.z * viewForward.z);
    const bool turnedAway = along < -0.01f * length;
    // Each inequality acts as an exclusive or, so two reversals cancel: a flipped sprite that is
    // also turned away shows unmirrored.
    return (sprite.flipX != (object.LossyScale().x < 0.f)) != turnedAway;
}

void PaintUprightSprite(cairo_t* cr, const SpriteRenderer& sprite, double x, double y, double pixelsPerUnitX,
                        double pixelsPerUnitY, bool mirrored, float alpha) {
    const Vector2 size = sprite.WorldSize();
    Color tint = sprite.color;
    tint.a *= alpha;
    if (size.x <= 0.f || size.y <= 0.f || tint.a <= 0.f) return;
    const double w = size.x * pixelsPerUnitX;
    const double h = size.y * pixelsPerUnitY;
    if (w <= 0.0 || h <= 0.0) return;
    // The pivot sits on the point; y runs down on the screen.
    const double left = x - (mirrored ? 1.0 - sprite.pivot.x : sprite.pivot.x) * w;
    // The pivot counts from the bottom: with y 300, h 100 and pivot.y 0, top is 200 and the sprite
    // stands on the point.
    const double top = y - (1.0 - sprite.pivot.y) * h;
    const UISpriteData* data = sprite.SpriteData();
    cairo_save(cr);
    if (data != nullptr && sprite.atlas->texture) {
        Surface image = TintedSurface(*sprite.atlas->texture, data->x, data->y, data->width, data->height,
                                      tint, sprite.material().get());
        cairo_translate(cr, mirrored ? left + w : left, top);
        // A negative width scale draws leftwards, hence the start at the right edge: with left 10
        // and w 40 it runs from 50 back to 10. From here on units are sprite pixels.
        cairo_scale(cr, (mirrored ? -w : w) / data->width, h / data->height);
        cairo_set_source_surface(cr, image.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, data->width, data->height);
        cairo_fill(cr);
    } else {
        // Without sprite data or a texture, the sprite is a plain rectangle in its tint.
        cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, tint.a);
        cairo_rectangle(cr, left, top, w, h);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

} // namespace Vek::Engine
