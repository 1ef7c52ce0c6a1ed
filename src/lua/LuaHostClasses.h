#pragma once
// The client's classes that the scripts reach by name besides LuaHelper: the log
// front ("Debugger"), claiming and releasing server messages ("LuaProtoBridge"),
// refilling their attribute lists ("LuaPropsBridge") and raising the host's script
// signal ("VekHostAPI.SignalDispatch").

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

class LuaBridgeManager;

void BindBridgeHostClasses(Engine::LuaState& state, LuaBridgeManager& manager);

} // namespace Vek::Module
