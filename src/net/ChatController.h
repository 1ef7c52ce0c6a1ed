#pragma once
// Looks after the chat connection while the player is in the game: connects once
// the chat salt is known, logs in, sends a keep-alive every 10 seconds, and after a
// loss waits 5 seconds before connecting again. Each connection is a session of its
// own: what was queued for a lost one goes with it. Stepped once per frame by the
// packet manager under the chat processor's lock.

#include <cstdint>
#include <string>

namespace Vek::Core {

class INetFlow;
class IChatLogin;
class IPacketProcessor;
class SocketManager;
class PacketManager;

class ChatController {
public:
    static constexpr int ST_NONE = 0;
    static constexpr int ST_CONN = 1;
    static constexpr int ST_WORK = 2;
    static constexpr int avail_mask = 0x11E0000; // states 17, 18, 19, 20 and 24
    static constexpr double reconn = 5.0;
    static constexpr double linger = 10.0;
    static constexpr int kKeepAliveOpcode = 0x9000;

    ChatController(INetFlow* flow, IChatLogin* ls, IPacketProcessor* processor, SocketManager* sm,
                   PacketManager* pm);

    void Update();
    void Stop();
    // The chat login information is going out on the current connection: from now on
    // until the connection goes, the player's chat session is open.
    void LoggedIn();
    // The number of the open chat session (one per connection that sent its login
    // information); 0 while there is none.
    std::uint64_t SessionNumber() const { return session_; }
    void SetAddress(std::string url, int port) {
        chat_url = std::move(url);
        chat_port = port;
    }
    int Status() const { return status; }

    // A state's bit: n mod 32, taken on the unsigned value so that no shift is negative.
    static int Mask(int n) { return static_cast<int>(1u << (static_cast<unsigned>(n) % 32u)); }
    // Whether the chat connection is wanted in state n; a negative id (no flow linked)
    // is no state, so nothing is wanted.
    static bool Check(int n) { return n >= 0 && (avail_mask & Mask(n)) != 0; }

private:
    void Drop(bool wait, double now);
    // What was queued for a connection that went (its login, the login information,
    // the joins, the keep-alives) is dropped with it: the next connection sends its own.
    void ForgetConnection();

    int status = ST_NONE;
    std::string chat_url;
    int chat_port = 0;
    double offline = 0;
    double lastlinger = 0;
    std::uint64_t session_ = 0;
    std::uint64_t sessions_ = 0;
    INetFlow* flow;
    IChatLogin* ls;
    IPacketProcessor* processor;
    SocketManager* sm;
    PacketManager* pm;
};

} // namespace Vek::Core
