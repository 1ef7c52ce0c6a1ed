/*
 * Accepts client connections, cuts what they send into frames and answers each frame through the
 * handler set for its opcode. Tests can bend this path: actions drop, spoil, hold or cut off
 * answers, and switches change the key exchange, the piece size and whether connections are
 * accepted. One mutex guards the shared state, and the I/O callbacks take it as the public methods
 * do. Handlers run while it is held, so they must not call this server's locking methods, such as
 * Push, or they would wait on themselves.
 */
#include "tools/devserver/game/FrameServer.h"

#include "engine/crypt/Crypt.h"
#include "engine/tcp/IoThread.h"
#include "engine/tcp/TcpStream.h"
#include "net/ReadData.h"
#include "proto/Codec.h"
#include "proto/Message.h"
#include "proto/MessageCatalog.h"
#include "proto/MessageDescriptor.h"
#include "proto/S_Core_BigPacket_0x18.h"
#include "proto/S_User_Encrypt_0x08.h"
#include "proto/T_User_Encrypt_0x8010.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <set>

namespace Vek::DevServer {

using Core::ByteUtil::Set;

Reply Reply::Of(const Core::PB::Message& message) { return {message.Opcode(), Core::PB::Encode(message)}; }

namespace {

// The size word counts the body alone, without the header, and is followed by the opcode at offset
// 2.
Bytes Frame(int opcode, const Bytes& body) {
    Bytes frame(Core::kFrameHeaderSize + body.size());
    Set<std::uint16_t>(frame.data(), static_cast<std::uint16_t>(body.size()), 0);
    Set<std::uint16_t>(frame.data(), static_cast<std::uint16_t>(opcode), 2);
    std::copy(body.begin(), body.end(), frame.begin() + Core::kFrameHeaderSize);
    return frame;
}

// The name of the client's class of the opcode without its opcode ("C_Item_Sell"); empty
// for an opcode no client class has.
std::string_view RequestName(int opcode) {
    // Only directions C and T are looked at, because a server message may share the opcode: 0x962
    // is both a C_ and an S_ message. The name is cut at its last "_0x"; a name without one is
    // kept whole.
    for (const Core::PB::MessageDescriptor* message : Core::PB::MessageCatalog::Instance().All())
        if (message->opcode == opcode && (message->direction == 'C' || message->direction == 'T'))
            return message->name.substr(0, message->name.rfind("_0x"));
    return {};
}

// A request this server leaves without a reply, one line each, so that the client's waits
// on it show where they come from.
void ReportUnanswered(const std::string& server, int opcode) {
    const std::string_view name = RequestName(opcode);
    // The name is a string_view with no terminating zero promised, so its length is passed along
    // with it.
    std::fprintf(stderr, "vek-devserver: no answer for 0x%x %.*s (%s server)\n",
                 static_cast<unsigned>(opcode), static_cast<int>(name.size()), name.data(), server.c_str());
}

// A template because the two key messages are separate types with the same four fields.
template <class M>
Bytes KeyMessage(const FrameServer::Keys& k) {
    M message;
    message.keyC1 = k.keyC1;
    message.keyC2 = k.keyC2;
    message.keyCIV1 = k.keyCIV1;
    message.keyCIV2 = k.keyCIV2;
    return Core::PB::Encode(message);
}

// Joins two 64-bit halves into the 16 bytes the cipher takes, with the low half first. SendKey
// builds both the key and the start vector this way.
std::array<std::uint8_t, 16> KeyBytes(std::uint64_t low, std::uint64_t high) {
    std::array<std::uint8_t, 16> out{};
    Set<std::uint64_t>(out.data(), low, 0);
    Set<std::uint64_t>(out.data(), high, 8);
    return out;
}

} // namespace

struct FrameServer::Impl {
    struct Client {
        int number = 0;
        std::unique_ptr<Engine::TcpStream> stream;
        Engine::Crypt crypt;
        // Set only when the cipher took the key. Until then incoming bodies are read as they came.
        bool keyed = false;
        int frames = 0; // frames received
        Core::ReadData reader;
        bool open = true;
        // The frame being answered when frames are not kept: its room serves the next.
        ClientFrame current;
        // While the frames of one read are answered, what goes to this client is
        // gathered and written in one go after them, as the answers to requests that
        // came together.
        bool answering = false;
        Bytes gathered;
    };

    std::string name;
    int keyOpcode;
    // Declared before the listener and the clients, so it is destroyed after them; the listener is
    // built on it.
    Engine::IoThread io;
    std::unique_ptr<Engine::TcpListener> listener;
    std::uint16_t port = 0;

    mutable std::mutex mutex;
    std::map<int, Handler> handlers;
    // Requests the client sends without waiting for a reply (SetNoReply).
    std::set<int> noReply;
    struct ScriptedAction {
        Action action = Action::Answer;
        int times = -1; // frames it still applies to; -1 for all
    };
    std::map<int, ScriptedAction> actions;
    // Frames kept back by Action::Hold until ReleaseHeld. Each shares ownership of its client, so
    // the client outlives the wait.
    std::vector<std::pair<std::shared_ptr<Client>, Bytes>> held;
    // Closed connections stay in the list until Stop. Client numbers, Accepted and ConnectionFrom
    // rely on that.
    std::vector<std::shared_ptr<Client>> clients;
    std::vector<ClientFrame> received;
    bool keepReceived = true;
    std::map<int, std::size_t> counts;
    std::size_t pieceSize = 60000;
    bool sendKey = true;
    bool keyLate = false;
    bool refuse = false;
    int closeAfter = 0;
    std::uint32_t nextBigId = 1;
    Keys lastKeys{};
    std::mt19937_64 random{std::random_device{}()};

    // Called with the mutex held. Bytes the socket takes at once go out on this
    // thread, without waiting for a turn of the I/O thread's queue.
    void Send(Client& client, Bytes bytes) {
        if (!client.answering)
            client.stream->WriteNow(std::move(bytes), nullptr);
        else if (client.gathered.empty())
            client.gathered = std::move(bytes);
        else
            client.gathered.insert(client.gathered.end(), bytes.begin(), bytes.end());
    }

    // Called with the mutex held.
    void SendGathered(Client& client) {
        if (client.gathered.empty()) return;
        client.stream->WriteNow(std::move(client.gathered), nullptr);
        // Assigned anew so that it is surely empty after the move; otherwise old bytes could be
        // sent again with the next batch.
        client.gathered = {};
    }

    // Called with the mutex held.
    void SendReply(Client& client, const Reply& reply) {
        // After a close in the middle of a read, the remaining frames of that read still reach
        // their handlers; their answers end here.
        if (!client.open) return;
        if (reply.body.size() <= pieceSize) {
            Send(client, Frame(reply.opcode, reply.body));
            return;
        }
        // Too big for one frame: the inner frame goes in pieces of one id.
        const Bytes inner = Frame(reply.opcode, reply.body);
        const std::uint32_t id = nextBigId++;
        for (std::size_t at = 0; at < inner.size(); at += pieceSize) {
            Core::PB::S_Core_BigPacket_0x18 piece;
            const std::size_t end = std::min(inner.size(), at + pieceSize);
            // The lowest bit marks the last piece and the rest is the id. With pieces of 60000, a
            // body of 130000 bytes under id 1 goes out as three pieces with uid 2, 2 and 3.
            piece.uid = (id << 1) | (end == inner.size() ? 1u : 0u);
            piece.data = Bytes(inner.begin() + static_cast<long>(at), inner.begin() + static_cast<long>(end));
            Send(client, Frame(0x18, Core::PB::Encode(piece)));
        }
    }

    // Called with the mutex held.
    void SendKey(Client& client) {
        const Keys k{random(), random(), random(), random()};
        lastKeys = k;
        const auto key = KeyBytes(k.keyC1, k.keyC2);
        const auto iv = KeyBytes(k.keyCIV1, k.keyCIV2);
        // The cipher is set up before the key message leaves, so it is ready for the client's
        // first encrypted frame. The key serves incoming frames only; what the server sends is not
        // encrypted.
        client.keyed = client.crypt.init_crypt(0, key.data(), iv.data()) == 0;
        const Bytes body = keyOpcode == 0x08 ? KeyMessage<Core::PB::S_User_Encrypt_0x08>(k)
                                             : KeyMessage<Core::PB::T_User_Encrypt_0x8010>(k);
        SendReply(client, {keyOpcode, body});
    }

    // Called with the mutex held. What was gathered is written first, or answers from the same
    // read would be lost with the connection.
    void CloseClient(Client& client) {
        SendGathered(client);
        client.open = false;
        client.stream->Close();
    }

    void OnAccept(std::unique_ptr<Engine::TcpStream> stream) {
        auto client = std::make_shared<Client>();
        client->stream = std::move(stream);
        client->crypt.init(1);
        {
            std::lock_guard lock(mutex);
            client->number = static_cast<int>(clients.size()) + 1;
            clients.push_back(client);
            // A refused connection is accepted and listed before it is closed, so Accepted counts
            // it.
            if (refuse) {
                CloseClient(*client);
                return;
            }
            // Sent before reading starts, so no frame can be taken in before the key is in place.
            if (sendKey && !keyLate) SendKey(*client);
        }
        // The client owns the stream that holds these callbacks; a shared pointer in them would
        // form a cycle and keep the client alive for good.
        std::weak_ptr<Client> weak = client;
        client->stream->StartReading(
            [this, weak](const std::uint8_t* data, std::size_t size) {
                if (auto c = weak.lock()) OnData(*c, data, size);
            },
            [this, weak](const std::string&) {
                std::lock_guard lock(mutex);
                if (auto c = weak.lock()) c->open = false;
            });
    }

    void OnData(Client& client, const std::uint8_t* data, std::size_t size) {
        {
            std::lock_guard lock(mutex);
            // From here until the read is done, pushes from other threads are gathered for this
            // client too, so they keep their place among the answers.
            client.answering = true;
        }
        // Writes the gathered answers when OnData is left, by whatever way. If the client was
        // closed meanwhile, CloseClient has already sent them.
        struct Answered {
            Impl& impl;
            Client& client;
            ~Answered() {
                std::lock_guard lock(impl.mutex);
                client.answering = false;
                if (client.open) impl.SendGathered(client);
            }
        } answered{*this, client};
        client.reader.Feed(data, size, [&](int opcode, std::span<const std::uint8_t> body) {
            // Locked for each frame rather than for the whole read, so other threads can get in
            // between two frames.
            std::lock_guard lock(mutex);
            ClientFrame& frame = keepReceived ? received.emplace_back() : client.current;
            frame.opcode = opcode;
            frame.connection = client.number;
            frame.wire.assign(body.begin(), body.end());
            const std::uint8_t* plain = nullptr;
            // A frame is decrypted only if the client has a key and the body is not empty. If that
            // does not hold, or decryption fails, the body is passed on exactly as it came.
            if (!(client.keyed && !body.empty() &&
                  client.crypt.buffer_decrypt(0, body.data(), &plain, 0, static_cast<int>(body.size())) == 0))
                plain = body.data();
            frame.body.assign(plain, plain + body.size());
            ++counts[opcode];
            // The count goes up for every frame, whatever the switches say. A late key is sent
            // after the first frame has been read without one, and ahead of that frame's answer.
            if (++client.frames == 1 && sendKey && keyLate) SendKey(client);
            Action action = Action::Answer;
            if (const auto actionIt = actions.find(opcode); actionIt != actions.end()) {
                action = actionIt->second.action;
                // The action is copied before its entry may be erased. With times 2 it covers two
                // frames and is then gone; a value of 0 or below is not counted down, so it stays.
                if (actionIt->second.times > 0 && --actionIt->second.times == 0) actions.erase(actionIt);
            }
            // The frame is already recorded and counted at this point, but its handler does not
            // run.
            if (action == Action::Drop) return;
            if (action == Action::Close) {
                CloseClient(client);
                return;
            }
            if (action == Action::Garbage) {
                SendReply(client, {opcode, Bytes{0xFF, 0xFF, 0xFF}});
                return;
            }
            const auto handlerIt = handlers.find(opcode);
            const std::vector<Reply> replies =
                handlerIt == handlers.end() ? std::vector<Reply>{} : handlerIt->second(frame);
            if (replies.empty() && !noReply.contains(opcode)) ReportUnanswered(name, opcode);
            // Under Hold the handler has run and only its replies wait, each for this client alone
            // even if marked for everyone.
            for (const Reply& reply : replies) {
                if (action == Action::Hold)
                    held.emplace_back(clientPtr(client), Frame(reply.opcode, reply.body));
                else if (reply.everyone)
                    for (auto& other : clients) SendReply(*other, reply);
                else
                    SendReply(client, reply);
            }
            // Frames that were dropped or answered with garbage return before this test, so the
            // limit may already be passed when it is reached; hence >= rather than ==.
            if (action == Action::AnswerThenClose || (closeAfter > 0 && client.frames >= closeAfter))
                CloseClient(client);
        });
    }

    // Finds the shared owner of a client known only by reference, for the held list. Gives null if
    // it is no longer listed, which ReleaseHeld checks for.
    std::shared_ptr<Client> clientPtr(const Client& client) {
        for (auto& c : clients)
            if (c.get() == &client) return c;
        return nullptr;
    }
};

FrameServer::FrameServer(std::string name, int keyOpcode) : impl_(std::make_unique<Impl>()) {
    impl_->name = std::move(name);
    impl_->keyOpcode = keyOpcode;
}

FrameServer::~FrameServer() { Stop(); }

std::uint16_t FrameServer::Start(std::uint16_t port) {
    impl_->listener = std::make_unique<Engine::TcpListener>(impl_->io);
    impl_->port = impl_->listener->Listen(port);
    // Port 0 tells the caller that listening failed; no connections are accepted then.
    if (impl_->port == 0) return 0;
    impl_->listener->Accept([impl = impl_.get()](std::unique_ptr<Engine::TcpStream> stream) {
        impl->OnAccept(std::move(stream));
    });
    return impl_->port;
}

// The listener closes first so that no client joins while the others are being closed. The mutex
// is taken only after CloseClients, which locks it itself, and after the I/O thread is stopped, so
// a callback waiting for the mutex can still finish.
void FrameServer::Stop() {
    if (impl_->listener) impl_->listener->Close();
    CloseClients();
    impl_->io.Stop();
    std::lock_guard lock(impl_->mutex);
    impl_->held.clear();
    impl_->clients.clear();
    impl_->listener.reset();
}

std::uint16_t FrameServer::Port() const { return impl_->port; }
const std::string& FrameServer::Name() const { return impl_->name; }

void FrameServer::SetHandler(int opcode, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handlers[opcode] = std::move(handler);
}

// The opcode gets a handler that runs take, if there is one, and returns no replies; the mark
// keeps ReportUnanswered quiet. The mark remains if SetHandler later replaces the handler.
void FrameServer::SetNoReply(int opcode, std::function<void(const ClientFrame& frame)> take) {
    std::lock_guard lock(impl_->mutex);
    impl_->noReply.insert(opcode);
    impl_->handlers[opcode] = [take = std::move(take)](const ClientFrame& frame) {
        if (take) take(frame);
        return std::vector<Reply>{};
    };
}

void FrameServer::SetAction(int opcode, Action action, int times) {
    std::lock_guard lock(impl_->mutex);
    impl_->actions[opcode] = {action, times};
}

void FrameServer::ReleaseHeld() {
    std::lock_guard lock(impl_->mutex);
    for (auto& [client, frame] : impl_->held)
        if (client && client->open) impl_->Send(*client, std::move(frame));
    impl_->held.clear();
}

void FrameServer::SetPieceSize(std::size_t bytes) {
    std::lock_guard lock(impl_->mutex);
    // At least 1, or the loop over the pieces would never advance. The top of 65000 leaves room
    // for a piece's own encoding within the 16-bit size of a frame.
    impl_->pieceSize = std::clamp<std::size_t>(bytes, 1, 65000);
}

void FrameServer::SetSendKey(bool send) {
    std::lock_guard lock(impl_->mutex);
    impl_->sendKey = send;
}

// Has an effect only while keys are sent at all, and only for connections whose first frame is
// still to come.
void FrameServer::SetKeyAfterFirstFrame(bool late) {
    std::lock_guard lock(impl_->mutex);
    impl_->keyLate = late;
}

void FrameServer::SetRefuseConnections(bool refuse) {
    std::lock_guard lock(impl_->mutex);
    impl_->refuse = refuse;
}

void FrameServer::SetCloseAfter(int frames) {
    std::lock_guard lock(impl_->mutex);
    impl_->closeAfter = std::max(frames, 0);
}

// Each open client gets a key of its own, so LastKeys then holds that of the last one in the list.
void FrameServer::SendKeys() {
    std::lock_guard lock(impl_->mutex);
    for (auto& client : impl_->clients)
        if (client->open) impl_->SendKey(*client);
}

void FrameServer::Push(const Core::PB::Message& message) {
    PushRaw(message.Opcode(), Core::PB::Encode(message));
}

void FrameServer::PushRaw(int opcode, const Bytes& body) {
    std::lock_guard lock(impl_->mutex);
    for (auto& client : impl_->clients) impl_->SendReply(*client, {opcode, body});
}

// Sends the bytes as they are, with no header and no splitting. Send does not look at open, so it
// is tested here.
void FrameServer::SendBytes(const Bytes& bytes) {
    std::lock_guard lock(impl_->mutex);
    for (auto& client : impl_->clients)
        if (client->open) impl_->Send(*client, bytes);
}

void FrameServer::CloseClients() {
    std::lock_guard lock(impl_->mutex);
    for (auto& client : impl_->clients)
        if (client->open) impl_->CloseClient(*client);
}

// Turning this off leaves the frames recorded so far in place, and Count goes on counting.
void FrameServer::KeepReceived(bool keep) {
    std::lock_guard lock(impl_->mutex);
    impl_->keepReceived = keep;
}

std::vector<ClientFrame> FrameServer::Received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

std::size_t FrameServer::Count(int opcode) const {
    std::lock_guard lock(impl_->mutex);
    const auto it = impl_->counts.find(opcode);
    return it == impl_->counts.end() ? 0 : it->second;
}

std::size_t FrameServer::Accepted() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->clients.size();
}

std::size_t FrameServer::Open() const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<std::size_t>(
        std::count_if(impl_->clients.begin(), impl_->clients.end(), [](const auto& c) { return c->open; }));
}

FrameServer::Keys FrameServer::LastKeys() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->lastKeys;
}

std::optional<FrameServer::Tally> FrameServer::ConnectionFrom(std::uint16_t clientPort) const {
    std::lock_guard lock(impl_->mutex);
    // Searched from the newest back, because a client port can be used again by a later connection
    // while the closed one is still listed.
    for (auto client = impl_->clients.rbegin(); client != impl_->clients.rend(); ++client) {
        const Engine::TcpTraffic traffic = (*client)->stream->Traffic();
        if (traffic.remotePort == clientPort)
            return Tally{.answered = traffic.read, .written = traffic.written, .open = (*client)->open};
    }
    return std::nullopt;
}

} // namespace Vek::DevServer
