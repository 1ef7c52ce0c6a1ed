#pragma once
// Paints what an orthographic camera sees of the active scene onto a cairo context:
// world sprites as screen-aligned pictures and lines as strokes, lowest sorting order
// first and, within one order, farthest first. Used beneath the widget tree; the sprites
// of figures standing in a window are the widget painter's.

#include <cairo.h>

namespace Vek::Engine {

class Camera;

void PaintWorld(cairo_t* cr, const Camera& camera, int width, int height);

} // namespace Vek::Engine
