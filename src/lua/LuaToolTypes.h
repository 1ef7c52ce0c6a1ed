#pragma once
// The client types the scripts may make by name ("LuaTool.CreateObjectByName",
// "LuaTool.CreateArrayByName"): attribute entries and lists as host records, and the
// number types, whose values are plain script numbers. A name resolves as the full name
// of the client's own type first, then as the name alone.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

void BindLuaToolTypes(Engine::LuaState& state);

} // namespace Vek::Module
