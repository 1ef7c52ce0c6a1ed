#pragma once
// The application's global steps that the flow states trigger: an accepted game
// login and the logout. Each command runs once per dispatch of its signal.

#include "core/Hook.h"
#include "engine/inject/Signal.h"

#include <functional>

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

// The logout's steps in subsystems outside the flow's services, filled by the
// program or by each subsystem; an empty one is a subsystem this build does not have.
struct GameLogoutSteps {
    Core::Hook<void()> clearServerSpecify{
        "GameLogoutSteps.clearServerSpecify"}; // the login model forgets the chosen server
    Core::Hook<void()> leaveNationWar{
        "GameLogoutSteps.leaveNationWar"}; // only while the nation-war scene exists
    Core::Hook<void()> logoutBattlePointViews{"GameLogoutSteps.logoutBattlePointViews"};
    Core::Hook<void()> clearUserData{"GameLogoutSteps.clearUserData"};
    Core::Hook<void()> removeTimerCallbacks{
        "GameLogoutSteps.removeTimerCallbacks"}; // all but the ones that survive a logout
    Core::Hook<void()> removeUiModules{"GameLogoutSteps.removeUiModules"};
    Core::Hook<void()> clearMenus{"GameLogoutSteps.clearMenus"}; // every window closed and destroyed
    Core::Hook<void()> forgetServerName{
        "GameLogoutSteps.forgetServerName"}; // the text helpers' cached server name
    Core::Hook<void()> forgetStorageFolder{
        "GameLogoutSteps.forgetStorageFolder"}; // the player's local storage folder
    Core::Hook<void()> collectGarbage{"GameLogoutSteps.collectGarbage"};

    static GameLogoutSteps& Current();
};

// Every service logs out and the per-account state is forgotten, so the next login
// starts clean. A step that fails is logged and the logout goes on: a half-done
// logout would carry the old account's state into the next login.
class GameLogoutCommand {
public:
    void Execute();
};

} // namespace Vek::Core
