/*
 * Collects requests for player records, sends the unknown ids in one message and hands each record
 * to its waiting callbacks. AddRequest only queues; Load answers from records already held or asks
 * the server, and OnPlayerBatchInfo stores the replies and answers those still waiting. All three
 * share requestDict, whose entries stay in place while callbacks add new ones.
 */
#include "nationwar/citybattle/PlayerInfoService.h"

#include "net/PacketManager.h"
#include "proto/C_BField_OtherPlayerInfo_0x8B0.h"
#include "proto/C_NationWar_OtherPlayerInfo_0x830.h"
#include "proto/S_Player_BatchInfo_0x2B.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

namespace PB = Core::PB;

void PlayerInfoService::Start() {
    // packetManager has to be set before Start runs, or no replies are heard; the flag keeps the
    // callback from being registered twice.
    if (!packetManager || listening_) return;
    listening_ = true;
    packetManager->AddCallback<PB::S_Player_BatchInfo_0x2B>(
        this, [this](const PB::S_Player_BatchInfo_0x2B& message) { OnPlayerBatchInfo(message); });
}

void PlayerInfoService::OnDestroy() {
    if (packetManager && listening_) packetManager->RemoveCallback<PB::S_Player_BatchInfo_0x2B>(this);
    listening_ = false;
    requestDict.clear();
}

void PlayerInfoService::AddRequest(std::uint32_t playerId, Callback callback) {
    // Two callers asking for id 7 share one entry with two callbacks, so the id is sent once. Even
    // when the record is already held, the callback waits for the next Load.
    Request& request = requestDict[playerId];
    request.playerId = playerId;
    request.cb.push_back(std::move(callback));
}

void PlayerInfoService::Load() {
    std::vector<std::uint32_t> ids;
    for (auto& entry : requestDict) {
        Request& request = entry.second;
        if (request.cb.empty()) continue;
        if (request.player) {
            // A callback may ask again; answer the ones waiting now.
            std::vector<Callback> waiting = std::move(request.cb);
            request.cb.clear();
            // A callback may add requests during this loop, as inserting into a std::map leaves
            // its iterators and references valid.
            for (const Callback& callback : waiting) callback(request.player);
        } else if (!request.isLoading) {
            // Marks the id as under way, so later calls do not send it again.
            request.isLoading = true;
            ids.push_back(request.playerId);
        }
    }
    if (ids.empty() || !packetManager) return;
    if (type == kBattlefield) {
        PB::C_BField_OtherPlayerInfo_0x8B0 message;
        message.playerId = std::move(ids);
        packetManager->SendMessage(message);
    } else {
        PB::C_NationWar_OtherPlayerInfo_0x830 message;
        message.playerId = std::move(ids);
        packetManager->SendMessage(message);
    }
}

void PlayerInfoService::OnPlayerBatchInfo(const PB::S_Player_BatchInfo_0x2B& message) {
    for (const PB::CommonPlayerInfo& info : message.playerInfo) {
        const auto found = requestDict.find(info.userId);
        if (found == requestDict.end()) continue;
        Request& request = found->second;
        request.player = CommonUI::CommonPlayer::ParsePlayerInfo(info, nullptr, true);
        if (!request.player) continue;
        // In the battlefield the faction is the low 32 bits of params2: 0x100000003 gives 3. It is
        // set before the callbacks run, so they see the final value.
        if (type == kBattlefield)
            request.player->faction = static_cast<std::uint32_t>(info.params2() & 0xFFFFFFFFu);
        // The record is already stored at this point, so it serves later requests even when nobody
        // is waiting now.
        if (request.cb.empty()) continue;
        std::vector<Callback> waiting = std::move(request.cb);
        request.cb.clear();
        request.isLoading = false;
        for (const Callback& callback : waiting) callback(request.player);
    }
}

} // namespace Vek::Module::NationWar
