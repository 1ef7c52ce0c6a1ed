#pragma once
// The host API's scene helpers: the world point of the current touch, a scroll bar's
// value, the scene's light maps and the renderer's shaders by name.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

inline constexpr const char* kShaderRecord = "Shader";

void BindVekHostSceneAPI(Engine::LuaState& state);

} // namespace Vek::Module
