#pragma once
// Runs on SocketStatusChangeSignal: a connection that became Ok logs in, the game
// connection with the game login, the chat connection with the chat login. Any
// other status does nothing.

#include "net/SocketId.h"

#include <memory>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {

class LoginService;

class SocketStatusChangeCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute();

    SocketId socketId = SocketId::Main;
    SocketStatus status = SocketStatus::None;
    std::shared_ptr<LoginService> ls;
};

} // namespace Vek::Core
