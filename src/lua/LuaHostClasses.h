#pragma once
// The client's classes that the scripts reach by name besides LuaHelper: the log
// front ("Debugger"), claiming and releasing server messages ("LuaProtoBridge") and
// refilling their attribute lists ("LuaPropsBridge").

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

class LuaBridgeManager;

void BindBridgeHostClasses(Engine::LuaState& state, LuaBridgeManager& manager);

} // namespace Vek::Module
