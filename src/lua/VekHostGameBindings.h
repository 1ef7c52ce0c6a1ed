#pragma once
// The host API's forwarding to the game's services: reward windows, rules and decrees,
// the player's level, VIP, server day and gold, menu and structure marks, and the marks
// of the server-opening activities.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

void BindVekHostGameAPI(Engine::LuaState& state);

} // namespace Vek::Module
