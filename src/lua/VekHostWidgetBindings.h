#pragma once
// The host API's helpers for sprite-sheet avatars (action and facing), a window's open
// tween, the last touch in world space and the user interface's view size.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

void BindVekHostWidgetAPI(Engine::LuaState& state);

} // namespace Vek::Module
