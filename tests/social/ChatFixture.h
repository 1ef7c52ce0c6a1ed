#pragma once
// The chat service on the real packet manager (frames recorded), with the own
// account record, the word filter and a text table holding the texts chat shows.

#include "net/ChatController.h"
#include "player/account/UserData.h"
#include "proto/T_User_JoinGroup_0x8001.h"
#include "social/ChatService.h"
#include "social/ChatSignals.h"
#include "tests/login/LoginTestKit.h"
#include "tests/social/HarmonyFixture.h"
#include "ui/framework/PlayerProgress.h"
#include "ui/text/Localized.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Chat::Testing {

// A level-30 lord signed in to the game server, in no guild: every chat feature is open.
struct OpenProgress : UI::IPlayerProgress {
    std::int32_t LordLevel() const override { return 30; }
    std::int32_t GuildLevel() const override { return -1; }
    bool CheckDungeonLevelPass(std::int32_t) const override { return false; }
    std::uint32_t ImperialCityMask() const override { return 0; }
    std::optional<UI::ImperialStructureRow> ImperialStructure(std::int32_t) const override {
        return std::nullopt;
    }
    bool HasImperialStructureTable() const override { return false; }
    bool IsGameServerLogined() const override { return true; }
};

inline void UseChatTexts() {
    Utils::Localized::Instance().ReadToDic(
        "code_translate2", 0,
        "46;:;:;:\n101;refused;;\n102;too often;;\n103;offline;;\n104;expired;;\n"
        "523;[Country];;\n524;[Guild];;\n525;[World];;\n526;[Private];;\n"
        "87;x;;\n539;[Voice];;\n187;won;;\n188;lost;;\nmail1;{0} days left;;\n"
        "mail2;expires soon;;\n95;pick a target;;\n96;no target;;\n");
}

class ChatFixture : public Core::Testing::PacketsFixture {
public:
    ChatFixture() : filter({"bad"}) {
        UseChatTexts();
        chat.packetManager = &pm;
        chat.userData = user;
        chat.harmonyService = &filter.service;
        chat.chatInsertNewMsgSignal->AddListener(
            [this](std::shared_ptr<ChatMsgVO> line) { raised.push_back(line); });
        chat.Initialize();
    }

    // The chat login information goes out on a new chat connection: its session opens.
    void OpenChatSession() {
        pm.Stop({Core::SocketId::Chat});
        pm.Chat().LoggedIn();
        pm.Run(Core::SocketId::Chat);
    }

    // Every chat frame written so far counts as sent.
    template <class M>
    std::vector<std::unique_ptr<M>> SentNow() {
        AckAll();
        return Sent<M>();
    }

    // The chat server's replies that the world, the country and the guild group are joined.
    void JoinOpenGroups() {
        for (const std::uint32_t type : {ChatModel::WORLD, ChatModel::COUNTRY, ChatModel::Guild}) {
            Core::PB::T_User_JoinGroup_0x8001 reply;
            reply.groupType = type;
            reply.groupId = 1;
            Deliver(std::move(reply), Core::SocketId::Chat);
        }
    }

    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    Harmony::Testing::Filter filter;
    ChatService chat;
    std::vector<std::shared_ptr<ChatMsgVO>> raised;
};

} // namespace Vek::Module::Chat::Testing
