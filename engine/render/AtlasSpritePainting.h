#pragma once
// An atlas sprite drawn over a widget's rectangle (local space, y up) by its type: a simple
// or filled sprite stretches over it; a sliced one keeps its corners at their pixel size,
// stretches its edges along them and its middle both ways; a tiled one repeats at its pixel
// size from the rectangle's top left corner, cut at the far edges.

#include "engine/ui/Color.h"
#include "engine/ui/UIDefs.h"
#include "engine/ui/UISprite.h"

#include <cairo.h>

namespace Vek::Engine {

class Material;

void PaintAtlasSprite(cairo_t* cr, const Texture2D& texture, const UISpriteData& sprite, UISprite::Type type,
                      const Rect& rect, Color tint, const Material* material);

} // namespace Vek::Engine
