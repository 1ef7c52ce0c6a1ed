#pragma once
// The scripts' asset tools: "LuaTool" loads templates and other assets by path at once,
// adds template instances under objects and finds the atlas a template draws from; the
// host API loads an asset (or a hollow mask's texture) later and hands it to a script
// function, and adds sprites of an atlas under objects. Loaded assets reach the scripts
// as "Asset" records, textures as "Texture" records, atlases as "UIAtlas" records and
// typefaces as "Font" records, which "UILabel.SetFont" gives a label. "LuaTool" also
// adds a loaded animation clip to an animation under a name.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

class LuaBridgeManager;

inline constexpr const char* kAssetRecord = "Asset";
inline constexpr const char* kTextureRecord = "Texture";
inline constexpr const char* kAtlasRecord = "UIAtlas";
inline constexpr const char* kFontRecord = "Font";

void BindLuaToolAssets(Engine::LuaState& state, LuaBridgeManager& manager);

} // namespace Vek::Module
