#pragma once
// The scripts' asset tools: "LuaTool" loads templates and other assets by path at once
// and adds template instances under objects; the host API loads an asset (or a hollow
// mask's texture) later and hands it to a script function. Loaded assets reach the
// scripts as "Asset" records, textures as "Texture" records.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

class LuaBridgeManager;

inline constexpr const char* kAssetRecord = "Asset";
inline constexpr const char* kTextureRecord = "Texture";

void BindLuaToolAssets(Engine::LuaState& state, LuaBridgeManager& manager);

} // namespace Vek::Module
