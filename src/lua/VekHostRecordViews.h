#pragma once
// The host API's view calls that show records the scripts hold: a hero on the pick
// animation card, an item popping into an icon or up as a harvest result, and the
// replay-sharing window for players and a replay.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

void BindVekHostRecordViewAPI(Engine::LuaState& state);

} // namespace Vek::Module
