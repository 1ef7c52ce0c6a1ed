/*
 * Looks sprites up by name with a linear search; the first match wins.
 */
#include "engine/ui/UIAtlas.h"

#include <algorithm>

namespace Vek::Engine {

// The pointer refers into spriteList, so adding a new sprite can invalidate it.
const UISpriteData* UIAtlas::GetSprite(std::string_view spriteName) const {
    auto it = std::find_if(spriteList.begin(), spriteList.end(),
                           [spriteName](const UISpriteData& s) { return s.name == spriteName; });
    return it == spriteList.end() ? nullptr : &*it;
}

void UIAtlas::AddSprite(UISpriteData sprite) {
    // Replacing in place keeps the sprite's position in the list.
    auto it = std::find_if(spriteList.begin(), spriteList.end(),
                           [&](const UISpriteData& s) { return s.name == sprite.name; });
    if (it != spriteList.end())
        *it = std::move(sprite);
    else
        spriteList.push_back(std::move(sprite));
}

} // namespace Vek::Engine
