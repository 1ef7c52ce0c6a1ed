#pragma once
// Exports the host API to the scripts: "VekHostAPI" (frame, raw messages, timers,
// signals, system messages, windows, texts, numbers, time, persistence), "LuaTool",
// the script views' classes "LuaView" and "LuaWindow", a child's lookup ("GameObject") and
// the label text ("UILabel").

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

class LuaBridgeManager;

void BindVekHostAPI(Engine::LuaState& state, LuaBridgeManager& manager);

} // namespace Vek::Module
