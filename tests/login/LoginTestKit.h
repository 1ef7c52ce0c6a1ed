#pragma once
// The real packet manager with a recording frame writer: what the login services
// send is read back from the frames, server messages are delivered as the socket
// manager hands them over, and a request's kind and awaited replies are checked on
// the processor's queues.

#include "net/MainProcessor.h"
#include "net/PacketManager.h"
#include "net/Session.h"
#include "net/SocketManager.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vek::Core::Testing {

class PacketsFixture {
public:
    PacketsFixture() {
        pm.Initialize(&sockets, &flow, &chat, &sender);
        pm.Run(SocketId::Main);
        pm.ChatURL("127.0.0.1:5000");
        pm.Run(SocketId::Chat);
    }

    template <class M>
    void Deliver(M message, SocketId id = SocketId::Main) {
        pm.Handle(id, NetObject{std::make_shared<M>(std::move(message)), nullptr});
    }
    // Write notices for every frame not yet acknowledged.
    void AckAll() {
        while (acked < sender.frames.size()) {
            const SentFrame& f = sender.frames[acked++];
            pm.OnSendOK(f.id, f.opcode, f.generation);
        }
    }
    // The frames of one opcode, decoded.
    template <class M>
    std::vector<std::unique_ptr<M>> Sent() const {
        std::vector<std::unique_ptr<M>> out;
        for (const SentFrame& f : sender.frames)
            if (f.opcode == M::kDescriptor.opcode) out.push_back(PB::DecodeAs<M>(f.body));
        return out;
    }
    std::size_t Pending(SocketId id = SocketId::Main) { return pm.Processor(id).Pending(); }
    // True when the one request waiting on the connection is a system request that
    // the reply `M` completes.
    template <class Reply>
    bool WaitsAsSystemFor(Reply reply, SocketId id = SocketId::Main) {
        AckAll();
        pm.Clear(Session::NonSys, {id});
        if (Pending(id) != 1) return false;
        Deliver(std::move(reply), id);
        return Pending(id) == 0;
    }

    VirtualFrames frames;
    NetLog log;
    SocketManager sockets;
    RecordingSender sender;
    FakeFlow flow;
    FakeLogin chat;
    PacketManager pm{PB::RequestTable::Instance()};
    std::size_t acked = 0;
};

} // namespace Vek::Core::Testing
