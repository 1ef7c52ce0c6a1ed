#pragma once
// The picture of a horse soul outside the item icons: the sprite named by the soul's item
// picture inside the sheet of its colour. The soul windows (pack, detail, feeding,
// awakening) name that sheet through a colour table; the summary line of the attribute
// column and the merge rows by the colour's number.

#include <functional>
#include <string>

namespace Vek::Engine {
class UISprite;
}

namespace Vek::Module::Horse::SoulPicture {

inline constexpr const char* kAtlasPrefix = "SoulItemIcon";

// Colours 1 and 2 share "SoulItemIcon2", colours 3 to 8 have their own sheet; colour 0 and
// colours outside the table have none (empty).
std::string TableAtlas(int colour);
// "SoulItemIcon" followed by the colour.
std::string NumberAtlas(int colour);

// Shows `spriteName` on `sprite` from the sheet `atlas`. The name is set at once; a sheet
// the sprite does not use yet is asked for, and its answer is attached while `wanted` (the
// sheet the screen wants when the answer comes) still names it. An answer without a sheet,
// or one that comes after the screen's soul has gone (`wanted` empty), clears the sprite's
// name; an answer for another sheet is ignored. No sheet (empty `atlas`) shows nothing.
void Show(Engine::UISprite* sprite, const std::string& atlas, const std::string& spriteName,
          std::function<std::string()> wanted);

} // namespace Vek::Module::Horse::SoulPicture
