/*
 * Asks the server for a player's summary and opens the panel with the answer. Request registers a
 * one-shot handler and sends the packet; the handler turns the reply into a record through
 * RecordOf and gives it to the panel once the window is shown. The connection and the window
 * opener both come from the shared services.
 */
#include "social/otherplayer/OtherPlayerService.h"

#include "engine/log/EngineLog.h"
#include "net/PacketManager.h"
#include "proto/C_Player_OtherInfo_0x28.h"
#include "proto/S_Player_OtherInfo_0x28.h"
#include "social/otherplayer/OtherPlayerPanel.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::OtherPlayer {

Core::Hook<OtherPlayerServices*> OtherPlayerServices::current{"OtherPlayerServices.current"};

OtherPlayerServices& OtherPlayerServices::Shared() {
    static OtherPlayerServices shared;
    return shared;
}

namespace {
// The key of the summary request's one-shot handler.
constexpr char kSummaryKey = 0;
} // namespace

OtherPlayerInfoPtr OtherPlayerService::RecordOf(const Core::PB::S_Player_OtherInfo_0x28& reply) {
    auto record = std::make_shared<OtherPlayerInfo>();
    record->avatar = reply.avatar();
    // A reply without player data is parsed from this empty message, so the record still gets a
    // playerInfo to carry the guild name.
    static const Core::PB::CommonPlayerInfo kNobody;
    record->playerInfo = CommonUI::CommonPlayer::ParsePlayerInfo(
        reply.playerInfo ? *reply.playerInfo : kNobody, nullptr, false);
    record->playerInfo->guildName = Utils::StringUtils::GetOriginalName(reply.guildName());
    return record;
}

void OtherPlayerService::Request(std::uint32_t playerId, int source) {
    OtherPlayerServices* services = OtherPlayerServices::current;
    if (!services || !services->packetManager) {
        Engine::EngineLog::Write(
            Engine::LogType::Warning,
            "OtherPlayerService: no connection to ask for player " + std::to_string(playerId));
        return;
    }
    Core::PacketManager& packets = *services->packetManager;
    // The method is static and has no object to register under, so the address of kSummaryKey
    // identifies the handler; its value plays no part.
    packets.AddCallback<Core::PB::S_Player_OtherInfo_0x28>(
        &kSummaryKey, [services, source](const Core::PB::S_Player_OtherInfo_0x28& reply) {
            if (services->packetManager)
                services->packetManager->RemoveCallback<Core::PB::S_Player_OtherInfo_0x28>(&kSummaryKey);
            OtherPlayerInfoPtr record = RecordOf(reply);
            if (!services->openWindow) return;
            // The record is captured by value, which keeps it alive until the window is shown.
            services->openWindow(kPanelMenu, nullptr, [record, source](UI::Window& window) {
                if (auto* panel = dynamic_cast<OtherPlayerPanel*>(&window)) panel->SetPlayer(record, source);
            });
        });
    Core::PB::C_Player_OtherInfo_0x28 request;
    request.id = playerId;
    request.type = kSummaryType;
    packets.Session().Proto(request).Wait({0x28}).Exec();
}

} // namespace Vek::Module::OtherPlayer
