/*
 * Owns up to two connections, each made by its first Connect, which share one I/O thread, one
 * decoder and one cipher object. Calls for an id without a connection do nothing or return a
 * neutral value. Received objects wait until Update collects them and passes them to handler,
 * while write notices go straight to OnSendOK under sendOkLock_, on whichever thread reports the
 * write.
 */
#include "net/SocketManager.h"

#include "core/Debugger.h"
#include "engine/tcp/IoThread.h"
#include "engine/time/Time.h"
#include "net/AsyncSocketServer.h"

namespace Vek::Core {

namespace {
SocketManager* g_socketManager = nullptr;
}

SocketManager::SocketManager(std::shared_ptr<Decode> decoder)
    : io(std::make_unique<Engine::IoThread>()),
      decode(decoder ? std::move(decoder) : std::make_shared<Decode>()) {
    Debugger::Log("SocketManager start " + std::to_string(Engine::Time::RealtimeSinceStartup()));
    // The first manager alive becomes the shared instance. A later one leaves it in place, and the
    // destructor clears the pointer only if it is its own.
    if (!g_socketManager) g_socketManager = this;
    Debugger::Log("SocketManager end " + std::to_string(Engine::Time::RealtimeSinceStartup()));
}

SocketManager::~SocketManager() {
    Close({SocketId::Main, SocketId::Chat});
    // No completion may run once the connections are gone.
    io->Stop();
    for (auto& server : servers) server.reset();
    if (g_socketManager == this) g_socketManager = nullptr;
}

SocketManager* SocketManager::Instance() { return g_socketManager; }

void SocketManager::PostConst() { crypto.init_crypt(static_cast<int>(SocketId::Max)); }

AsyncSocketServer* SocketManager::Server(SocketId id) const {
    const int index = SocketIndex(id);
    // Max has index 2, the size of the array, so it yields null like an id out of range.
    if (index < 0 || index >= static_cast<int>(servers.size())) return nullptr;
    return servers[static_cast<std::size_t>(index)].get();
}

AsyncSocketServer& SocketManager::GetServer(SocketId id) {
    // The index is not checked here, so the caller must do it first, as Connect does.
    auto& slot = servers[static_cast<std::size_t>(SocketIndex(id))];
    if (!slot) {
        slot = std::make_unique<AsyncSocketServer>(*io, id, decode.get());
        slot->OnSendOK = [this](SocketId sid, int opcode, std::uint64_t generation) {
            // The lock is held during the call, which is what makes SetSendOkHandler wait. The
            // mutex is not recursive, so a handler must not replace itself from inside a notice.
            std::lock_guard lock(sendOkLock_);
            if (OnSendOK) OnSendOK(sid, opcode, generation);
        };
        slot->reporter = [this](const std::string& text) {
            if (networkReport)
                networkReport(text);
            else
                Debugger::LogWarning(text);
        };
        slot->InitCrypto(&crypto);
    }
    return *slot;
}

void SocketManager::SetSendOkHandler(SendOkHandler onSendOK) {
    std::lock_guard lock(sendOkLock_);
    OnSendOK = std::move(onSendOK);
}

void SocketManager::Connect(SocketId id, const std::string& host, int port) {
    if (SocketIndex(id) < 0 || SocketIndex(id) >= static_cast<int>(servers.size())) return;
    Debugger::Log("begin connect " + std::string(SocketName(id)) + " " + host + " : " + std::to_string(port));
    AsyncSocketServer& server = GetServer(id);
    // Start takes no address, so host and port must be stored before it runs.
    server.URL = host;
    server.Port = port;
    server.Start();
}

void SocketManager::ReConnect(SocketId id) {
    if (AsyncSocketServer* server = Server(id)) server->Reconnect();
}

void SocketManager::Close(std::initializer_list<SocketId> ids) {
    for (SocketId id : ids)
        if (AsyncSocketServer* server = Server(id)) server->Close();
}

SocketStatus SocketManager::Status(SocketId id) const {
    const AsyncSocketServer* server = Server(id);
    return server ? server->Status() : SocketStatus::None;
}

void SocketManager::SendProtoMessage(SocketId id, const PackData& packet, std::uint64_t generation) {
    if (AsyncSocketServer* server = Server(id)) server->SendProtoMessage(packet, generation);
}

std::uint64_t SocketManager::SocketNumber(SocketId id) {
    AsyncSocketServer* server = Server(id);
    // Zero matches the "none" value of Session::writtenOn.
    return server ? server->LiveNumber() : 0;
}

bool SocketManager::InstallKey(SocketId id, const CipherKey& key, const CipherKey& iv) {
    AsyncSocketServer* server = Server(id);
    return server && server->InstallKey(key, iv);
}

void SocketManager::Update() {
    for (SocketId id : {SocketId::Main, SocketId::Chat}) {
        frametemp.clear();
        if (AsyncSocketServer* server = Server(id)) frametemp = server->OnFrame();
        // Main's objects are all handled before Chat's are collected. Without a handler they are
        // dropped, not kept for a later frame.
        for (const NetObject& object : frametemp)
            if (handler) handler(id, object);
    }
    frametemp.clear();
}

} // namespace Vek::Core
