#pragma once
// The one front through which features talk to the servers: handlers of server
// messages by class, the chained request builder, and the per-frame network step.
//
//   pm.Session().Proto(request).Wait({0x3A}).Exec();
//   pm.AddCallback<S_Item_Break_0x3A>(this, [this](const S_Item_Break_0x3A& m) { ... });

#include "core/Hook.h"
#include "engine/scene/Component.h"
#include "net/Decode.h"
#include "net/ProtoHandler.h"
#include "net/SocketId.h"
#include "proto/MessageDescriptor.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core::PB {
class RequestTable;
class S_User_Encrypt_0x08;
class T_User_Encrypt_0x8010;
} // namespace Vek::Core::PB

namespace Vek::Core {

class Session;
class MainProcessor;
class ChatController;
class SocketManager;
class INetFlow;
class IChatLogin;
class IFrameSender;

// An engine component on the scene root; its Update is the per-frame network step.
class PacketManager : public Engine::Component {
public:
    // Added to the waits of game requests in the feature range, so that the
    // server's "feature not open" refusal (S_System_SysNotOpen_0x43) completes them.
    static constexpr int sys_not_open = 0x43;
    static constexpr int kIndicumMask = 15;

    // Over the generated request table when none is given.
    PacketManager();
    explicit PacketManager(const PB::RequestTable& table);
    ~PacketManager() override;
    static PacketManager* Instance();

    // Set-up at injection. Frames are written through the socket manager unless
    // another writer is given (tests record them).
    void Initialize(SocketManager* sockets, INetFlow* flow, IChatLogin* login,
                    IFrameSender* writer = nullptr);
    // Busy changes for the network-wait indicator: (busy ? 1 : 0, mask 15).
    Core::Hook<void(int busy, int mask)> indicumChange{"PacketManager.indicumChange"};

    // ---- request builder ----
    PacketManager& Session();
    PacketManager& Proto(const PB::Message& message);
    PacketManager& Empty(const PB::MessageDescriptor& descriptor);
    template <class M>
    PacketManager& Empty() {
        return Empty(M::kDescriptor);
    }
    PacketManager& Proto(int opcode, std::span<const std::uint8_t> body, SocketId connection);
    PacketManager& Empty(int opcode);
    PacketManager& Wait(std::initializer_list<int> opcodes);
    PacketManager& Wait(const std::vector<int>& opcodes);
    PacketManager& Sys();
    PacketManager& Infi();
    void Exec();
    void SendMessage(const PB::Message& message);
    template <class M>
    void SendMessageEmpty() {
        Session().Empty<M>().Exec();
    }

    // ---- handlers (main thread) ----
    template <class M>
    void AddCallback(HandlerKey key, std::function<void(const M&)> handler) {
        std::unique_ptr<IProtoHandler>& entry = sdict[std::string(FullNameOf<M>())];
        if (!entry) entry = std::make_unique<ProtoHandler<M>>();
        // An entry is keyed by its class's full name, so it is the entry of M.
        static_cast<ProtoHandler<M>&>(*entry).Add(key, std::move(handler));
    }
    template <class M>
    void RemoveCallback(HandlerKey key) {
        const auto it = sdict.find(FullNameOf<M>());
        if (it != sdict.end()) it->second->Remove(key);
    }
    using LuaHandler = std::function<void(const LuaProtoData&)>;
    void AddLuaCallback(HandlerKey key, LuaHandler handler, int opcode, const std::string& name);
    void RemoveLuaProto(int opcode, const std::string& name);
    void CleanLuaCallback();

    // ---- connection control (flow states) ----
    void Run(SocketId connection);
    void Stop(std::initializer_list<SocketId> connections);
    void Clear(int mask, std::initializer_list<SocketId> connections);
    void ChatURL(const std::string& address);
    bool HasChat() const { return hasChat; }

    // ---- from the socket manager ----
    void Handle(SocketId connection, const NetObject& object);
    void OnSendOK(SocketId connection, int opcode, std::uint64_t generation);

    // Per frame on the main thread.
    void Update() override;

    // The encryption messages' handlers: install the game or the chat connection's
    // cipher key; the chat key is followed by the chat login information.
    void OnUserEncrypt(const PB::S_User_Encrypt_0x08& message);
    void OnChatCrypt(const PB::T_User_Encrypt_0x8010& message);

    MainProcessor& Processor(SocketId connection);
    ChatController& Chat() { return *chatctrl; }
    // The open chat session's number (see ChatController::SessionNumber); 0 while there is none.
    std::uint64_t ChatSession() const;

    template <class M>
    static std::string_view FullNameOf() {
        return M::kDescriptor.fullName;
    }

private:
    void RegisterCipherHandlers();
    void Attach(int opcode);
    void OnRecvProto(SocketId connection, int opcode, std::uint64_t socketNumber);

    const PB::RequestTable& cdict;
    std::map<std::string, std::unique_ptr<IProtoHandler>, std::less<>> sdict;
    std::map<std::string, ProtoHandler<LuaProtoData>, std::less<>> luadict;
    Vek::Core::Session* buildingSess = nullptr;
    std::unique_ptr<MainProcessor> mainprocess;
    std::unique_ptr<MainProcessor> chatprocess;
    std::unique_ptr<ChatController> chatctrl;
    bool indicum = false;
    bool hasChat = false;
    SocketManager* socketManager = nullptr;
    IChatLogin* ls = nullptr;
    // The socket manager may be destroyed first at shut-down.
    Engine::Ref<SocketManager> socketRef;
};

} // namespace Vek::Core
