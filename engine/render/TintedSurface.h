#pragma once
// Texture regions as premultiplied cairo surfaces, moved by the material's texture
// offsets, shaded by the material and tinted: what the widget and the world painters draw
// pictures with.

#include "engine/ui/Color.h"
#include "engine/ui/Texture2D.h"

#include <cairo.h>

#include <memory>

namespace Vek::Engine {

class Material;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

Surface TintedSurface(const Texture2D& texture, int x, int y, int w, int h, Color tint,
                      const Material* material = nullptr);

} // namespace Vek::Engine
