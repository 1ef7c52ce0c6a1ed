/*
 * Carries out what follows an accepted game login and what a logout has to undo. Both commands
 * reach the services through FlowServices::Current(); the logout also runs the steps that
 * subsystems have put into GameLogoutSteps, in one fixed order.
 */
#include "flow/FlowCommands.h"

#include "core/Debugger.h"
#include "flow/FlowServices.h"

#include <string_view>

namespace Vek::Core {

int GameState::state = GameState::None;

void GameLoginOKCommand::Execute() {
    Debugger::Log("GameLoginOKCommand Ok !");
    FlowServices& services = FlowServices::Current();
    services.platform->SetRegistered(true);
    services.startPreload();
}

GameLogoutSteps& GameLogoutSteps::Current() {
    // Made on the first call, so a subsystem can fill its step without depending on the order in
    // which static objects are initialised.
    static GameLogoutSteps steps;
    return steps;
}

void GameLogoutCommand::Execute() {
    FlowServices& services = FlowServices::Current();
    const GameLogoutSteps& other = GameLogoutSteps::Current();
    const std::pair<std::string_view, std::function<void()>> steps[] = {
        {"platform logged-in flag", [&] { services.platform->SetGameServerLogined(false); }},
        {"server choice", other.clearServerSpecify.Plugged()},
        {"nation war", other.leaveNationWar.Plugged()},
        {"battle-point views", other.logoutBattlePointViews.Plugged()},
        {"user data", other.clearUserData.Plugged()},
        {"timer callbacks", other.removeTimerCallbacks.Plugged()},
        {"UI modules", other.removeUiModules.Plugged()},
        {"windows", other.clearMenus.Plugged()},
        {"cached server name", other.forgetServerName.Plugged()},
        {"platform registered flag", [&] { services.platform->SetRegistered(false); }},
        {"service logout", [&] { services.dataInit->Logout(); }},
        {"storage folder", other.forgetStorageFolder.Plugged()},
        {"garbage collection", other.collectGarbage.Plugged()},
    };
    for (const auto& [name, step] : steps) {
        // A step without a function is skipped; calling an empty std::function would throw and be
        // logged as a failure.
        if (!step) continue;
        // Each step has its own try block, so an exception ends that step alone and the state
        // reset after the loop is still reached.
        try {
            step();
        } catch (const std::exception& error) {
            Debugger::LogException("GameLogoutCommand: " + std::string(name) + " failed", error);
        } catch (...) {
            Debugger::LogError("GameLogoutCommand: " + std::string(name) + " failed");
        }
    }
    GameState::state = GameState::None;
}

} // namespace Vek::Core
