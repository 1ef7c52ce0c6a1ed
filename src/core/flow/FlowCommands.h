#pragma once
// The application's global steps that the flow states trigger: an accepted game
// login and the logout. Each command runs once per dispatch of its signal.

#include "engine/inject/Signal.h"

namespace Vek::Core {

// The process-wide game state: Start from the game-start command until the logout.
struct GameState {
    static constexpr int None = 0;
    static constexpr int Start = 1;
    static int state;
};

class GameLoginOKSignal : public Engine::Signal<> {};
class GameLogoutSignal : public Engine::Signal<> {};

// The game login was accepted for an existing role: a later reconnect resynchronises
// the feature models, and the pre-load of the first scenes begins.
class GameLoginOKCommand {
public:
    void Execute();
};

// Every service logs out and the login state is forgotten, so the next login starts clean.
class GameLogoutCommand {
public:
    void Execute();
};

} // namespace Vek::Core
