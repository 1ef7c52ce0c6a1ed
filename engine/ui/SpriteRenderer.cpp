/*
 * Looks up a named sprite in an atlas and derives its unscaled world size.
 */
#include "engine/ui/SpriteRenderer.h"

namespace Vek::Engine {

const UISpriteData* SpriteRenderer::SpriteData() const {
    return atlas && !sprite.empty() ? atlas->GetSprite(sprite) : nullptr;
}

Vector2 SpriteRenderer::WorldSize() const {
    if (sprite.empty()) return {};
    // One positive component is enough to select the explicit size, so {2, 0} is returned with its
    // zero height.
    if (size.x > 0.f || size.y > 0.f) return size;
    const UISpriteData* data = SpriteData();
    if (data == nullptr || pixelsPerUnit <= 0.f) return {};
    return {static_cast<float>(data->width) / pixelsPerUnit,
            static_cast<float>(data->height) / pixelsPerUnit};
}

} // namespace Vek::Engine
