#pragma once
// Looks after the chat connection while the player is in the game: connects once
// the chat salt is known, logs in, sends a keep-alive every 10 seconds, and after a
// loss waits 5 seconds before connecting again. Stepped once per frame by the
// packet manager under the chat processor's lock.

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
    void SetAddress(std::string url, int port) {
        chat_url = std::move(url);
        chat_port = port;
    }
    int Status() const { return status; }

    static int Mask(int n) { return 1 << (n % 32); }
    static bool Check(int n) { return (avail_mask & Mask(n)) != 0; }

private:
    void Drop(bool wait, double now);

    int status = ST_NONE;
    std::string chat_url;
    int chat_port = 0;
    double offline = 0;
    double lastlinger = 0;
    INetFlow* flow;
    IChatLogin* ls;
    IPacketProcessor* processor;
    SocketManager* sm;
    PacketManager* pm;
};

} // namespace Vek::Core
