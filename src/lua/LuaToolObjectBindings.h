#pragma once
// The script tools' object operations: a template's copy as a child of a scene object,
// and texts with Unicode escapes turned into their characters.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

void BindLuaToolObjects(Engine::LuaState& state);

} // namespace Vek::Module
