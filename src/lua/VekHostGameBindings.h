#pragma once
// The host API's forwarding to the game's services: reward windows, rules and decrees,
// the player's level, VIP, server day, gold and item counts, the top-up start, the login's
// guest and edition flags, menu and structure marks, and the marks of the server-opening
// activities.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

void BindVekHostGameAPI(Engine::LuaState& state);

} // namespace Vek::Module
