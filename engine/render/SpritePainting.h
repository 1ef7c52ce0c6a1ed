#pragma once
// One world sprite drawn upright on the screen, whichever painter finds it: the world
// painter for what a camera sees, the widget painter for a figure standing in a window.
// The caller gives the screen point of the sprite's object and the screen pixels of one
// of the sprite's world units; the sprite's pivot sits on that point.

#include "engine/scene/Vector.h"

#include <cairo.h>

namespace Vek::Engine {

class GameObject;
class SpriteRenderer;

// Whether the sprite shows mirrored: its own flip, a negative width scale, or its object
// turned round to face away from a view looking along `viewForward` (half a turn about its
// upright axis); a turn about the view axis mirrors nothing.
bool ShownMirrored(const SpriteRenderer& sprite, Vector3 viewForward);

// `mirrored`: drawn flipped left to right; `alpha` multiplies the sprite's colour.
void PaintUprightSprite(cairo_t* cr, const SpriteRenderer& sprite, double x, double y, double pixelsPerUnitX,
                        double pixelsPerUnitY, bool mirrored, float alpha = 1.f);

} // namespace Vek::Engine
