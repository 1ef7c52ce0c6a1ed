/*
 * Builds requests, queues them on the processor of their connection and dispatches received
 * messages to handlers. A chain starts with Session(), is filled in through the one shared
 * buildingSess, and ends in Exec, which pushes it under the processor's lock. A received object
 * runs its handlers first and then goes to the processor's RecvOK, while write notices go to
 * SendOK. Initialize creates the processors; Run, Stop, Clear and Update do nothing before it, and
 * their chat part also needs an address from ChatURL.
 */
#include "net/PacketManager.h"

#include "core/Debugger.h"
#include "net/ChatController.h"
#include "net/MainProcessor.h"
#include "net/NetText.h"
#include "net/ReadData.h"
#include "net/Session.h"
#include "net/SocketManager.h"
#include "proto/Codec.h"
#include "proto/Message.h"
#include "proto/MessageDescriptor.h"
#include "proto/RequestTable.h"

#include <mutex>

namespace Vek::Core {

namespace {
PacketManager* g_instance = nullptr;

SimplePool<PackData>& packpool() { return SimplePool<PackData>::Instance(); }
SimplePool<Session>& sesspool() { return SimplePool<Session>::Instance(); }
} // namespace

PacketManager::PacketManager() : PacketManager(PB::RequestTable::Instance()) {}

PacketManager::PacketManager(const PB::RequestTable& table) : cdict(table) {
    // The first live instance is the one Instance() returns; a second one created beside it works
    // but is not found that way.
    if (!g_instance) g_instance = this;
}

PacketManager::~PacketManager() {
    // A chain that was begun but never reached Exec still belongs to the builder.
    if (buildingSess) buildingSess->Release();
    // Both callbacks capture this manager, so they are detached while the socket manager still
    // exists.
    if (SocketManager* sockets = socketRef.Get()) {
        sockets->handler = nullptr;
        sockets->SetSendOkHandler(nullptr);
    }
    if (g_instance == this) g_instance = nullptr;
}

PacketManager* PacketManager::Instance() { return g_instance; }

void PacketManager::Initialize(SocketManager* sockets, INetFlow* flow, IChatLogin* login,
                               IFrameSender* writer) {
    socketManager = sockets;
    socketRef = sockets;
    ls = login;
    IFrameSender* frames = writer ? writer : sockets;
    mainprocess = std::make_unique<MainProcessor>(SocketId::Main, frames, flow);
    chatprocess = std::make_unique<MainProcessor>(SocketId::Chat, frames, flow);
    // The controller gets a bare pointer to the chat processor; by the order of the members it is
    // destroyed before that processor.
    chatctrl = std::make_unique<ChatController>(flow, login, chatprocess.get(), sockets, this);
    // The callbacks go in after the processors they lead to have been created. `sockets` is used
    // unchecked here and must not be null.
    sockets->handler = [this](SocketId id, const NetObject& object) { Handle(id, object); };
    sockets->SetSendOkHandler(
        [this](SocketId id, int opcode, std::uint64_t generation) { OnSendOK(id, opcode, generation); });
    RegisterCipherHandlers();
}

std::uint64_t PacketManager::ChatSession() const {
    return chatctrl && hasChat ? chatctrl->SessionNumber() : 0;
}

MainProcessor& PacketManager::Processor(SocketId connection) {
    // Dereferences without a test, so it is valid only after Initialize; the callers in this file
    // check mainprocess first.
    return connection == SocketId::Chat ? *chatprocess : *mainprocess;
}

// ---- builder ----

PacketManager& PacketManager::Session() {
    // Only one chain can be open: starting another gives up the unfinished one.
    if (buildingSess) buildingSess->Release();
    buildingSess = sesspool().Get();
    buildingSess->type = Session::Norm;
    buildingSess->packetManager = this;
    return *this;
}

void PacketManager::Attach(int opcode) {
    PackData* pack = packpool().Get();
    pack->protoId = opcode;
    // The pack comes from a pool, so its stream is emptied before use. A second Proto or Empty in
    // the same chain replaces the first packet, while the waits collected so far remain.
    pack->stream.clear();
    if (buildingSess->packet) buildingSess->packet->Release();
    buildingSess->packet = pack;
}

PacketManager& PacketManager::Proto(const PB::Message& message) {
    if (!buildingSess) return *this;
    const PB::RequestEntry* entry = cdict.Find(message.FullName());
    // A class without an entry leaves the packet as it was. In a chain with no earlier packet it
    // stays null, and Exec then drops the session.
    if (!entry) {
        Debugger::Log("C===>S:" + std::string(message.FullName()) + " Not Found");
        return *this;
    }
    Attach(static_cast<int>(entry->opcode));
    PB::Encode(message, buildingSess->packet->stream);
    // An entry that names neither connection leaves the session's socketId unchanged.
    if (entry->connection == PB::RequestConnection::Chat)
        buildingSess->socketId = SocketId::Chat;
    else if (entry->connection == PB::RequestConnection::Main)
        buildingSess->socketId = SocketId::Main;
    return *this;
}

PacketManager& PacketManager::Empty(const PB::MessageDescriptor& descriptor) {
    if (!buildingSess) return *this;
    const PB::RequestEntry* entry = cdict.Find(descriptor.fullName);
    if (!entry) {
        Debugger::Log("C===>S:" + std::string(descriptor.fullName) + " Not Found");
        return *this;
    }
    Attach(static_cast<int>(entry->opcode));
    if (entry->connection == PB::RequestConnection::Chat)
        buildingSess->socketId = SocketId::Chat;
    else if (entry->connection == PB::RequestConnection::Main)
        buildingSess->socketId = SocketId::Main;
    return *this;
}

PacketManager& PacketManager::Proto(int opcode, std::span<const std::uint8_t> body, SocketId connection) {
    if (!buildingSess) return *this;
    Attach(opcode);
    buildingSess->packet->stream.assign(body.begin(), body.end());
    buildingSess->socketId = connection;
    return *this;
}

PacketManager& PacketManager::Empty(int opcode) {
    if (!buildingSess) return *this;
    Attach(opcode);
    // With a bare opcode the number alone picks the connection: 0x3A and 0x7FFF go to Main, 0x8010
    // goes to Chat.
    buildingSess->socketId = opcode > 0x7FFF ? SocketId::Chat : SocketId::Main;
    return *this;
}

PacketManager& PacketManager::Wait(std::initializer_list<int> opcodes) {
    // Repeated calls add up: Wait({1}).Wait({2}) waits for both opcodes.
    if (buildingSess) buildingSess->waits.insert(buildingSess->waits.end(), opcodes.begin(), opcodes.end());
    return *this;
}

PacketManager& PacketManager::Wait(const std::vector<int>& opcodes) {
    if (buildingSess) buildingSess->waits.insert(buildingSess->waits.end(), opcodes.begin(), opcodes.end());
    return *this;
}

PacketManager& PacketManager::Sys() {
    if (buildingSess) buildingSess->type = Session::Sys;
    return *this;
}

PacketManager& PacketManager::Infi() {
    // Sys and Infi write the same field, so the last one called in a chain decides.
    if (buildingSess) buildingSess->type = Session::Infi;
    return *this;
}

void PacketManager::Exec() {
    // Inside this class Session names the builder method, so the type has to be written with its
    // namespace.
    Vek::Core::Session* s = buildingSess;
    if (!s) return;
    // The builder lets go before the push; otherwise the next Session() would release a session
    // that is already queued.
    buildingSess = nullptr;
    if (!s->packet) {
        s->Release(); // its class was not in the request table
        return;
    }
    const int opcode = s->packet->protoId;
    // Request 0x3A waiting for {0x3A} ends up with {0x3A, 0x43}, while 0x20 keeps its list. A
    // request without waits is left alone, since adding the refusal would give it something to
    // wait for.
    if (s->socketId == SocketId::Main && opcode >= 0x21 && opcode <= 0x6FFF && !s->waits.empty())
        s->waits.push_back(sys_not_open);
    Debugger::Log("C===>S : Enqueue 0x" + Hex(opcode) + " to " + std::string(SocketName(s->socketId)));
    if (s->packet->stream.size() > kMaxSentBody) {
        // A frame cannot carry it: refusing it here is the only place where the
        // caller still hears of it (queued, it would time out and be re-sent forever).
        Debugger::LogError("C===>S : 0x" + Hex(opcode) + " refused: body of " +
                           std::to_string(s->packet->stream.size()) + " bytes exceeds the frame limit of " +
                           std::to_string(kMaxSentBody));
        s->Release();
        return;
    }
    // The Enqueue line is already logged here, so that line alone does not prove that the request
    // was queued.
    if (!mainprocess || (s->socketId == SocketId::Chat && !hasChat)) {
        s->Release();
        return;
    }
    MainProcessor& processor = Processor(s->socketId);
    std::lock_guard lock(processor.Lock());
    processor.Push(s);
}

void PacketManager::SendMessage(const PB::Message& message) { Session().Proto(message).Exec(); }

// ---- handlers ----

void PacketManager::AddLuaCallback(HandlerKey key, LuaHandler handler, int opcode, const std::string& name) {
    const auto it = luadict.find(name);
    // A known name only gains a handler: the opcode argument is ignored and the decoder is not
    // told again.
    if (it != luadict.end()) {
        it->second.Add(key, std::move(handler));
        return;
    }
    luadict[name].Add(key, std::move(handler));
    if (!socketManager) return;
    std::lock_guard lock(socketManager->decoder().Lock());
    socketManager->decoder().AddLuaProto(opcode, name);
}

void PacketManager::RemoveLuaProto(int opcode, const std::string& name) {
    const auto it = luadict.find(name);
    if (it == luadict.end()) return;
    // Drops the handlers of every key registered under this name, not just one caller's.
    luadict.erase(it);
    if (!socketManager) return;
    std::lock_guard lock(socketManager->decoder().Lock());
    socketManager->decoder().RemoveLuaProto(opcode);
}

void PacketManager::CleanLuaCallback() {
    if (socketManager) {
        std::lock_guard lock(socketManager->decoder().Lock());
        socketManager->decoder().CleanLuaProto();
    }
    luadict.clear();
}

// ---- connection control ----

void PacketManager::Run(SocketId connection) {
    if (!mainprocess || (connection == SocketId::Chat && !hasChat)) return;
    MainProcessor& processor = Processor(connection);
    std::lock_guard lock(processor.Lock());
    processor.Start();
}

void PacketManager::Stop(std::initializer_list<SocketId> connections) {
    if (!mainprocess) return;
    for (SocketId connection : connections) {
        if (connection == SocketId::Chat && !hasChat) continue;
        MainProcessor& processor = Processor(connection);
        std::lock_guard lock(processor.Lock());
        // Chat is stopped through its controller, although Run starts its processor directly.
        if (connection == SocketId::Chat)
            chatctrl->Stop();
        else
            processor.Stop();
    }
}

void PacketManager::Clear(int mask, std::initializer_list<SocketId> connections) {
    if (!mainprocess) return;
    for (SocketId connection : connections) {
        if (connection == SocketId::Chat && !hasChat) continue;
        MainProcessor& processor = Processor(connection);
        std::lock_guard lock(processor.Lock());
        processor.Clear(mask);
    }
}

void PacketManager::ChatURL(const std::string& address) {
    // An empty address turns chat off: later Exec, Run, Stop, Clear and Update calls skip it until
    // another address arrives.
    if (address.empty()) {
        hasChat = false;
        return;
    }
    const auto colon = address.find(':');
    // "host:9000" gives "host" and 9000. Without a colon the whole text becomes the host and the
    // port stays 0.
    const std::string host = address.substr(0, colon);
    int port = 0;
    if (colon == std::string::npos) {
        Debugger::LogError("chat address without port: \"" + address + "\"");
    } else {
        try {
            // std::stoi throws when no number leads the text or when it overflows, but it reads
            // "80x" as 80.
            port = std::stoi(address.substr(colon + 1));
        } catch (const std::exception&) {
            Debugger::LogError("chat address with a bad port: \"" + address + "\"");
            port = 0;
        }
    }
    if (chatctrl) chatctrl->SetAddress(host, port);
    hasChat = true;
}

// ---- dispatch ----

void PacketManager::Handle(SocketId connection, const NetObject& object) {
    // Stays 0 for a raw body whose name has no entry. A message without a handler still passes on
    // its own opcode, so it can complete a request.
    int opcode = 0;
    if (object.message) {
        const PB::Message& message = *object.message;
        opcode = message.Opcode();
        const auto it = sdict.find(message.FullName());
        if (it != sdict.end())
            it->second->Execute(object);
        else
            Debugger::LogWarning("Proto Dont Have Handler : 0x" + Hex(opcode));
    } else if (object.raw) {
        const auto it = luadict.find(object.raw->name);
        if (it != luadict.end()) {
            opcode = object.raw->key;
            it->second.Execute(object);
        }
    }
    // Comes after the handlers, so the request is still queued while they run, and they run
    // without the processor's lock being taken here.
    OnRecvProto(connection, opcode, object.socketNumber);
}

void PacketManager::OnRecvProto(SocketId connection, int opcode, std::uint64_t socketNumber) {
    if (!mainprocess) return;
    MainProcessor& processor = Processor(connection);
    std::lock_guard lock(processor.Lock());
    processor.RecvOK(opcode, socketNumber);
}

void PacketManager::OnSendOK(SocketId connection, int opcode, std::uint64_t generation) {
    Debugger::Log("C===>S : 0x" + Hex(opcode) + " OK " + std::string(SocketName(connection)));
    if (!mainprocess) return;
    MainProcessor& processor = Processor(connection);
    std::lock_guard lock(processor.Lock());
    // The generation identifies the written frame; the opcode serves only the log line above.
    processor.SendOK(generation);
}

void PacketManager::Update() {
    if (!mainprocess) return;
    {
        // Each lock has its own block, so this method never holds the main and the chat lock
        // together.
        std::lock_guard lock(mainprocess->Lock());
        mainprocess->Update();
    }
    if (hasChat) {
        std::lock_guard lock(chatprocess->Lock());
        chatctrl->Update();
    }
    bool busy = false;
    {
        std::lock_guard lock(mainprocess->Lock());
        // Only the main connection feeds the indicator; pending chat requests do not show as busy.
        busy = mainprocess->CheckIndicum();
    }
    if (busy != indicum) {
        // Stored before the hook runs and outside the lock, so listeners hear each change once and
        // do not hold up the I/O thread.
        indicum = busy;
        if (indicumChange) indicumChange(busy ? 1 : 0, kIndicumMask);
    }
}

} // namespace Vek::Core
