/*
 * Turns a connection's change to Ok into the login for that connection; Inject has to run before
 * Execute, because it supplies the service.
 */
#include "login/SocketStatusChangeCommand.h"

#include "engine/inject/Injector.h"
#include "login/LoginService.h"

namespace Vek::Core {

void SocketStatusChangeCommand::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<SocketId>()) socketId = *found;
    if (auto found = injector.Get<SocketStatus>()) status = *found;
    ls = injector.Get<LoginService>();
}

void SocketStatusChangeCommand::Execute() {
    // Without an injected status the default None also ends here.
    if (status != SocketStatus::Ok || !ls) return;
    if (socketId == SocketId::Main)
        ls->Login();
    else if (socketId == SocketId::Chat)
        ls->LoginChat();
}

} // namespace Vek::Core
