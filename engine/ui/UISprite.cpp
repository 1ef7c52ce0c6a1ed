/*
 * Finds a sprite's record by name in its atlas and sizes widgets to their source's pixels, keeping
 * the size when there is none.
 */
#include "engine/ui/UISprite.h"

namespace Vek::Engine {

const UISpriteData* UISprite::GetAtlasSprite() const {
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

void UISprite::MakePixelPerfect() {
    if (const UISpriteData* sprite = GetAtlasSprite()) SetDimensions(sprite->width, sprite->height);
}

void UITexture::MakePixelPerfect() {
    if (mainTexture) SetDimensions(mainTexture->width(), mainTexture->height());
}

} // namespace Vek::Engine
