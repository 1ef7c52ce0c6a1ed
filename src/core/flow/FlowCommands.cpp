/*
 * Carries out the two global login steps on the current flow services: an accepted login marks the
 * platform registered before the preload starts, and a logout clears both platform flags, then
 * logs the services out.
 */
#include "core/flow/FlowCommands.h"

#include "core/Debugger.h"
#include "core/flow/FlowServices.h"

namespace Vek::Core {

int GameState::state = GameState::None;

void GameLoginOKCommand::Execute() {
    Debugger::Log("GameLoginOKCommand Ok !");
    FlowServices& services = FlowServices::Current();
    services.platform->SetRegistered(true);
    services.startPreload();
}

void GameLogoutCommand::Execute() {
    FlowServices& services = FlowServices::Current();
    services.platform->SetGameServerLogined(false);
    services.platform->SetRegistered(false);
    services.dataInit->Logout();
    GameState::state = GameState::None;
}

} // namespace Vek::Core
