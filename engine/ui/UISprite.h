#pragma once
// Widgets that draw pixels: a sprite of an atlas, or a whole texture.

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

#include <string>

namespace Vek::Engine {

class UISprite : public CloneableComponent<UISprite, UIWidget> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    Kind kind() const override { return Kind::Sprite; }

    AtlasPtr atlas;
    std::string spriteName;
    Type type = Type::Simple;
    float fillAmount = 1.f;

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
