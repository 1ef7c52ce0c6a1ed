/*
 * Answers requests locally: a send reports its write at once and may queue a made-up reply, which
 * stays queued until the next OnFrame hands it out.
 */
#include "net/OfflineSocketServer.h"

#include "core/Debugger.h"
#include "net/NetText.h"
#include "net/Session.h"
#include "proto/S_User_Login_0x01.h"

namespace Vek::Core {

OfflineSocketServer::OfflineSocketServer(SocketId id) : sid(id) {
    replies_[1] = [this] { EchoProto_DEF<PB::S_User_Login_0x01>(1); };
}

void OfflineSocketServer::SendProtoMessage(const PackData& packet, std::uint64_t generation) {
    if (OnSendOK) OnSendOK(sid, packet.protoId, generation);
    const auto reply = replies_.find(packet.protoId);
    if (reply != replies_.end()) reply->second();
}

void OfflineSocketServer::EchoProto(int opcode, std::shared_ptr<const PB::Message> message) {
    if (!message) return;
    Debugger::Log("offline reply to 0x" + Hex(opcode) + ": " + std::string(message->ClassName()));
    queued_.push_back(NetObject{std::move(message), nullptr});
}

std::vector<NetObject> OfflineSocketServer::OnFrame() {
    // The swap empties the queue before the caller handles a message, so a reply queued during
    // that handling waits for the next call.
    std::vector<NetObject> taken;
    taken.swap(queued_);
    return taken;
}

} // namespace Vek::Core
