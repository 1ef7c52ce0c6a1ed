#pragma once
// An atlas: one texture and the named rectangles (sprites) cut from it.

#include "engine/ui/Texture2D.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {

struct UISpriteData {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0; // pixels in the texture, y from the top
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    // Transparent pixels trimmed away around the rectangle when the sprite was packed.
    int paddingLeft = 0, paddingBottom = 0, paddingRight = 0, paddingTop = 0;
};

class UIAtlas {
public:
    std::string name;
    TexturePtr texture;
    std::vector<UISpriteData> spriteList;

    const UISpriteData* GetSprite(std::string_view spriteName) const;
    void AddSprite(UISpriteData sprite); // replaces a sprite of the same name
};

using AtlasPtr = std::shared_ptr<UIAtlas>;

} // namespace Vek::Engine
