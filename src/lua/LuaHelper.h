#pragma once
// Scene helpers for the scripts, exported as the host class "LuaHelper": destroying,
// copying and parenting objects, layers and layer masks, finding objects, finding and
// adding their components by class name, the direct children, ray tests, playing an
// animation clip either way, and a full garbage collection. The client's own code does
// not call them.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

void BindLuaHelper(Engine::LuaState& state);

} // namespace Vek::Module
