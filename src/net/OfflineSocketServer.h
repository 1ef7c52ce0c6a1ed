#pragma once
// A connection that talks to no server. It is always Ok; connecting, reconnecting
// and closing do nothing. A written frame is noticed at once, and a frame whose
// opcode has a fake reply queues that reply: the game login (opcode 1) is answered
// with a login reply at its constructed values. OnFrame hands the queued messages
// over in order.

#include "net/ISocketServer.h"
#include "proto/Message.h"

#include <functional>
#include <map>
#include <memory>

namespace Vek::Core {

class OfflineSocketServer : public ISocketServer {
public:
    explicit OfflineSocketServer(SocketId id = SocketId::Main);

    void Start() override {}
    void Reconnect() override {}
    void Close() override {}
    void SendProtoMessage(const PackData& packet, std::uint64_t generation) override;
    SocketStatus Status() const override { return SocketStatus::Ok; }
    std::vector<NetObject> OnFrame() override;

    // Queues a message as the reply to a request of `opcode`.
    void EchoProto(int opcode, std::shared_ptr<const PB::Message> message);
    // Queues a new message of class M, every field at its constructed value.
    template <class M>
    void EchoProto_DEF(int opcode) {
        EchoProto(opcode, std::make_shared<M>());
    }

private:
    SocketId sid;
    std::map<int, std::function<void()>> replies_;
    std::vector<NetObject> queued_;
};

} // namespace Vek::Core
