#pragma once
// Widgets that draw pixels: a sprite of an atlas, or a whole texture.

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

#include <string>

namespace Vek::Engine {

class UISprite : public CloneableComponent<UISprite, UIWidget> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    // How a filled sprite grows with its fill amount: a bar from the left (the right when
    // inverted) or from the bottom (the top), or a fan turning clockwise (anticlockwise
    // when inverted) about a corner from its left edge, about the bottom middle from the
    // left, or about the centre from the top.
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    Kind kind() const override { return Kind::Sprite; }

    AtlasPtr atlas;
    std::string spriteName;
    Type type = Type::Simple;
    // A filled sprite draws this part of itself (0 nothing, 1 all); other types ignore it.
    float fillAmount = 1.f;
    FillDirection fillDirection = FillDirection::Horizontal;
    bool invert = false;

    // The sprite record, or null when the atlas lacks the name (drawn as flat colour).
    const UISpriteData* GetAtlasSprite() const;
    // Sizes the widget to the sprite's pixels.
    void MakePixelPerfect();
};

class UITexture : public CloneableComponent<UITexture, UIWidget> {
public:
    Kind kind() const override { return Kind::Texture; }

    TexturePtr mainTexture;
    Vector4 uvRect{0.f, 0.f, 1.f, 1.f};

    void MakePixelPerfect();
};

} // namespace Vek::Engine
