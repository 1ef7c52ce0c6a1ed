#pragma once
// The client's classes that the scripts reach by name besides LuaHelper: the log
// front ("Debugger"), claiming and releasing server messages ("LuaProtoBridge"),
// refilling their attribute lists ("LuaPropsBridge") and raising the host's script
// signal ("VekHostAPI.SignalDispatch"), and the rest of the host API (VekHostBindings.h).

#include <functional>
#include <vector>

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

class LuaBridgeManager;

void BindBridgeHostClasses(Engine::LuaState& state, LuaBridgeManager& manager);

// The classes that features export to the scripts, bound after the bridge's own; the
// wiring adds them before the interpreter starts.
using HostClassBinder = std::function<void(Engine::LuaState&)>;
std::vector<HostClassBinder>& FeatureHostClasses();

} // namespace Vek::Module
