#pragma once
// A connection's new status. Its command starts the login of a connection that
// became Ok; the logins themselves are started by the game-login state and the chat
// controller, which do not raise it.

#include "engine/inject/Signal.h"
#include "net/SocketId.h"

namespace Vek::Core {

class SocketStatusChangeSignal : public Engine::Signal<SocketId, SocketStatus> {};

} // namespace Vek::Core
