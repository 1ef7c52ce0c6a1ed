#pragma once
// The host API's view calls that show records the scripts hold: a hero on the pick
// animation card, an item popping into an icon or up as a harvest result, and the
// replay-sharing window for players and a replay.

#include <memory>

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module::Battle {
struct CommonReplayVO;
}

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module {

void BindVekHostRecordViewAPI(Engine::LuaState& state);

// The replay a player's summary names for the sharing window: its id in params2, the
// player's side in bit 1 of params1.
Battle::CommonReplayVO SharedReplayOf(std::shared_ptr<CommonUI::CommonPlayer> player, bool isWin);

} // namespace Vek::Module
