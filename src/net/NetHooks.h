#pragma once
// What the network layer needs from the parts of the application core that sit
// beside it (the game flow, the login service). The application context hands
// implementations in; tests use small stand-ins.

namespace Vek::Core {

class INetFlow {
public:
    virtual ~INetFlow() = default;
    // The id of the current flow state.
    virtual int Status() const = 0;
    // Flow event with a connection id as its parameter (5: time-out).
    virtual void HandleEvent(int eventId, int parameter) = 0;
};

class IChatLogin {
public:
    virtual ~IChatLogin() = default;
    // The chat salt of the accepted game login is known.
    virtual bool salted() const = 0;
    // Queues the chat login request (a system request on the chat connection).
    virtual void LoginChat() = 0;
    // Sends the chat login information once the chat key is installed.
    virtual void SendInfo() = 0;
};

} // namespace Vek::Core
