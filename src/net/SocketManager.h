#pragma once
// The client's two connections by SocketId, the I/O thread they share, and the
// per-frame hand-over of received objects to the main thread.

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "net/Decode.h"
#include "net/GameCrypto.h"
#include "net/IFrameSender.h"
#include "net/SocketId.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::Engine {
class IoThread;
}

namespace Vek::Core {

class AsyncSocketServer;

// An engine component on the scene root; its Update is the per-frame hand-over.
class SocketManager : public Engine::Component, public IFrameSender {
public:
    using Handler = std::function<void(SocketId, const NetObject&)>;
    using SendOkHandler = std::function<void(SocketId, int opcode, std::uint64_t generation)>;

    // Uses the generated decoder table when no decoder is given.
    explicit SocketManager(std::shared_ptr<Decode> decoder = nullptr);
    ~SocketManager() override;
    static SocketManager* Instance();

    // Set-up at injection: the cipher front with one channel per connection.
    void PostConst();
    void PostConstruct() { PostConst(); }

    void Connect(SocketId id, const std::string& host, int port);
    void ReConnect(SocketId id);
    void Close(std::initializer_list<SocketId> ids);
    SocketStatus Status(SocketId id) const;
    void SendProtoMessage(SocketId id, const PackData& packet, std::uint64_t generation) override;
    std::uint64_t SocketNumber(SocketId id) override;
    // Installs a connection's cipher key (see AsyncSocketServer::InstallKey).
    bool InstallKey(SocketId id, const CipherKey& key, const CipherKey& iv);

    // Per frame on the main thread: the game connection's objects, then the chat
    // connection's, each in arrival order.
    void Update() override;

    Handler handler;
    // The frame-written notice, called on the I/O thread, or on the sending thread
    // when the socket took the frame at once. Replacing it waits for a notice being
    // delivered, so a subscriber may unsubscribe and then go away.
    void SetSendOkHandler(SendOkHandler onSendOK);
    // A failed connection-health event (connection name, host and error text).
    Core::Hook<void(const std::string& text)> networkReport{"SocketManager.networkReport"};

    Decode& decoder() { return *decode; }
    GameCrypto& cipher() { return crypto; }
    // The connection of an id, or null before its first Connect.
    AsyncSocketServer* Server(SocketId id) const;

private:
    AsyncSocketServer& GetServer(SocketId id);

    // Declared first so that it is destroyed last: the connections' sockets must
    // go before the thread that serves them.
    std::unique_ptr<Engine::IoThread> io;
    std::shared_ptr<Decode> decode;
    GameCrypto crypto;
    std::array<std::unique_ptr<AsyncSocketServer>, 2> servers;
    std::vector<NetObject> frametemp;
    std::mutex sendOkLock_;
    SendOkHandler OnSendOK;
};

} // namespace Vek::Core
