#pragma once
// The scripts' asset tools: "LuaTool" loads templates and other assets by path at once
// and adds template instances under objects; the host API loads an asset later and
// hands it to a script function. Loaded assets reach the scripts as "Asset" records.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

class LuaBridgeManager;

inline constexpr const char* kAssetRecord = "Asset";

void BindLuaToolAssets(Engine::LuaState& state, LuaBridgeManager& manager);

} // namespace Vek::Module
