#pragma once
// The host API's ways into feature windows: quest targets, the arena, the guild's war
// entry, a campaign level, the feature-opened animation, and the item detail and item
// tip windows.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

void BindVekHostMenuAPI(Engine::LuaState& state);

} // namespace Vek::Module
