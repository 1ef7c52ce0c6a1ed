#pragma once
// A sprite drawn in the world (battle figures, bars, auras, effect parts): a named
// sprite of an atlas, tinted and faded by its colour, optionally mirrored, ordered by
// the renderer's sorting order. Its world size is the sprite's pixels over
// `pixelsPerUnit` (or `size` when set) times the object's scale; `pivot` is the point
// of the sprite (0..1, y up) that sits on the object. A sprite missing from its atlas
// draws as a flat rectangle of its colour, as widgets do.

#include "engine/ui/Color.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UIAtlas.h"

#include <string>

namespace Vek::Engine {

class SpriteRenderer : public CloneableComponent<SpriteRenderer, Renderer> {
public:
    std::string_view TypeName() const override { return "SpriteRenderer"; }

    AtlasPtr atlas;
    std::string sprite; // empty: nothing is drawn
    Color color = Color::White();
    bool flipX = false;
    float pixelsPerUnit = 40.f;
    Vector2 size{}; // world units at scale 1; zero: from the sprite's pixels
    Vector2 pivot{0.5f, 0.f};

    // The sprite record, or null when the atlas lacks it.
    const UISpriteData* SpriteData() const;
    // World units at scale 1 (zero without a sprite or a size).
    Vector2 WorldSize() const;
};

} // namespace Vek::Engine
