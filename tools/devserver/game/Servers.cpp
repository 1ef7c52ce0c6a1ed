// The default answers of the development game and chat servers.

#include "tools/devserver/game/FrameServer.h"
#include "tools/devserver/game/ItemBook.h"

#include "proto/C_Core_OnPause_0x12.h"
#include "proto/C_Core_Ping2_0x14.h"
#include "proto/C_Core_Ping_0x13.h"
#include "proto/Codec.h"
#include "proto/S_Core_Ping2_0x14.h"
#include "proto/S_Core_Ping_0x13.h"
#include "proto/S_Core_TimeStamp_0x11.h"
#include "proto/S_Player_DailyUpdate_0x29.h"
#include "proto/C_User_Login_0x01.h"
#include "proto/C_User_ReLogin_0x03.h"
#include "proto/C_User_Register_0x02.h"
#include "proto/C_HeroFight_OpenReplay_0x1027.h"
#include "proto/S_HeroFight_OpenReplayRes_0x1027.h"
#include "proto/S_Library_LoginInfo_0x1000.h"
#include "proto/S_Player_Info_0x20.h"
#include "proto/S_Quest_List_0x1C0.h"
#include "proto/S_User_Kick_0x04.h"
#include "proto/S_User_Login_0x01.h"
#include "proto/S_User_ReLogin_0x03.h"
#include "proto/S_User_Register_0x02.h"
#include "proto/T_User_LoginInfo_0x800A.h"
#include "proto/T_User_Login_0x8000.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>

namespace Vek::DevServer {

namespace PB = Core::PB;

struct GameServer::Logins {
    mutable std::mutex mutex;
    RoleBook roles;
    ItemBook items;
    // Who logged in on which connection, for the item requests.
    std::map<int, std::string> users;
    std::string revision;
    KeyCheck keyCheck;
    std::uint32_t scriptedResult = 0;
    int scriptedTimes = 0;
    std::map<std::string, std::uint32_t> checkNumbers;
    std::mt19937 random{std::random_device{}()};

    std::optional<std::uint32_t> TakeScripted() {
        std::lock_guard lock(mutex);
        if (scriptedTimes == 0) return std::nullopt;
        if (scriptedTimes > 0) --scriptedTimes;
        return scriptedResult;
    }

    bool KeyAccepted(const std::string& userId, std::uint32_t serverId, const std::string& key) {
        std::lock_guard lock(mutex);
        return !keyCheck || keyCheck(userId, serverId, key);
    }

    // The version text of a login names another revision than the server's.
    bool Outdated(const PB::C_User_Login_0x01& request) {
        static constexpr std::string_view kMark = "#@@@";
        std::lock_guard lock(mutex);
        if (revision.empty() || !request.versionStrSpecified()) return false;
        const std::string& text = request.versionStr();
        return !text.starts_with(kMark) || text.substr(kMark.size()) != revision;
    }

    std::uint32_t NewCheckNumber(const std::string& userId) {
        std::lock_guard lock(mutex);
        // Never 0 (no login) and never 1 (what a fresh registration carries).
        const std::uint32_t number = 2 + random() % 1000000;
        checkNumbers[userId] = number;
        return number;
    }

    void SetCheckNumber(const std::string& userId, std::uint32_t number) {
        std::lock_guard lock(mutex);
        checkNumbers[userId] = number;
    }

    std::uint32_t CheckNumber(const std::string& userId) const {
        std::lock_guard lock(mutex);
        const auto it = checkNumbers.find(userId);
        return it == checkNumbers.end() ? 0 : it->second;
    }

    void SignIn(int connection, const std::string& userId) {
        std::lock_guard lock(mutex);
        users[connection] = userId;
    }

    std::string UserOn(int connection) const {
        std::lock_guard lock(mutex);
        const auto it = users.find(connection);
        return it == users.end() ? std::string() : it->second;
    }

    std::string Revision() const {
        std::lock_guard lock(mutex);
        return revision;
    }
};

namespace {

// What makes the client's game ready after an accepted login or registration: the
// lord's information (with the chat salt), the inventory, the login information of the
// library module (a module only the scripts handle) and the first quest list.
std::vector<Reply> GameReady(const Role& role, const std::string& serverName, Reply items) {
    PB::S_Player_Info_0x20 info;
    info.facAndSex = role.sex;
    info.level = role.level;
    info.serverName = serverName;
    info.chatSalt = "salt-" + std::to_string(role.playerId);
    PB::S_Library_LoginInfo_0x1000 library;
    library.pageId = 3;
    library.trainCount = {5, 7};
    PB::S_Quest_List_0x1C0 quests;
    quests.quests = {1001, 1002};
    return {Reply::Of(info), std::move(items), Reply::Of(library), Reply::Of(quests)};
}

constexpr const char* kServerName = "Development 1";

const std::string& Text(const std::optional<std::string>& field) {
    static const std::string empty;
    return field ? *field : empty;
}

} // namespace

GameServer::GameServer() : FrameServer("game", 0x08), logins_(std::make_unique<Logins>()) {
    auto timeStamp = [this] {
        PB::S_Core_TimeStamp_0x11 stamp;
        stamp.now = Now();
        return Reply::Of(stamp);
    };
    Logins* logins = logins_.get();
    SetHandler(0x01, [timeStamp, logins](const ClientFrame& frame) {
        PB::S_User_Login_0x01 reply;
        const auto request = PB::DecodeAs<PB::C_User_Login_0x01>(frame.body);
        if (const auto scripted = logins->TakeScripted()) {
            reply.result = *scripted;
        } else if (!request) {
            reply.result = kLoginMisc;
        } else if (logins->Outdated(*request)) {
            reply.result = kLoginOutdated;
        } else if (!logins->KeyAccepted(Text(request->userId), request->serverId, Text(request->passhash))) {
            reply.result = kLoginBadKey;
        } else if (const auto role = logins->roles.Find(Text(request->userId))) {
            reply.result = kLoginOk;
            reply.playerId(role->playerId);
            reply.playerName(role->name);
            reply.checkNum = logins->NewCheckNumber(Text(request->userId));
            std::vector<Reply> replies{Reply::Of(reply), timeStamp()};
            const std::string& user = Text(request->userId);
            logins->SignIn(frame.connection, user);
            for (Reply& ready : GameReady(*role, kServerName, logins->items.FullList(user, *role)))
                replies.push_back(std::move(ready));
            return replies;
        } else {
            reply.result = kLoginNoRole;
        }
        if (reply.result == kLoginOutdated) reply.versionStr(logins->Revision());
        return std::vector<Reply>{Reply::Of(reply), timeStamp()};
    });
    SetHandler(0x02, [logins](const ClientFrame& frame) {
        PB::S_User_Register_0x02 reply;
        const auto request = PB::DecodeAs<PB::C_User_Register_0x02>(frame.body);
        if (!request) {
            reply.result = RoleBook::kNameRefused;
            return std::vector<Reply>{Reply::Of(reply)};
        }
        if (!logins->KeyAccepted(Text(request->userId), request->serverId, Text(request->passhash))) {
            reply.result = kLoginBadKey;
            return std::vector<Reply>{Reply::Of(reply)};
        }
        reply.result = logins->roles.Register(Text(request->userId), Text(request->playerName), request->sex);
        if (reply.result != 0) return std::vector<Reply>{Reply::Of(reply)};
        const Role role = *logins->roles.Find(Text(request->userId));
        reply.playerId(role.playerId);
        // The client relogs in with 1 after a registration, whatever the reply says.
        reply.checkNum = 1;
        logins->SetCheckNumber(Text(request->userId), 1);
        std::vector<Reply> replies{Reply::Of(reply)};
        const std::string& user = Text(request->userId);
        logins->SignIn(frame.connection, user);
        for (Reply& ready : GameReady(role, kServerName, logins->items.FullList(user, role))) replies.push_back(std::move(ready));
        return replies;
    });
    SetHandler(0x03, [logins](const ClientFrame& frame) {
        PB::S_User_ReLogin_0x03 reply;
        const auto request = PB::DecodeAs<PB::C_User_ReLogin_0x03>(frame.body);
        const auto role = request ? logins->roles.Find(Text(request->userId)) : std::nullopt;
        if (!request || !role) {
            reply.ret = kReloginNoAccount;
            std::fprintf(stderr, "vek-devserver: relogin refused: no lord for \"%s\"\n",
                         request ? Text(request->userId).c_str() : "(undecodable)");
        } else if (request->checkNum == 0 || request->checkNum != logins->CheckNumber(Text(request->userId))) {
            reply.ret = kReloginBadCheck;
            std::fprintf(stderr, "vek-devserver: relogin of \"%s\" refused: check number %u, expected %u\n",
                         Text(request->userId).c_str(), request->checkNum, logins->CheckNumber(Text(request->userId)));
        } else {
            reply.ret = 0;
            reply.playerId(role->playerId);
        }
        return std::vector<Reply>{Reply::Of(reply)};
    });
    SetHandler(0x12, [timeStamp](const ClientFrame& frame) {
        auto pause = PB::DecodeAs<PB::C_Core_OnPause_0x12>(frame.body);
        // The resume notice asks for a fresh time stamp; the pause notice needs no answer.
        if (pause && !pause->pause) return std::vector<Reply>{timeStamp()};
        return std::vector<Reply>{};
    });
    SetHandler(0x13, [](const ClientFrame& frame) {
        PB::S_Core_Ping_0x13 pong;
        if (auto ping = PB::DecodeAs<PB::C_Core_Ping_0x13>(frame.body)) pong.tick = ping->tick;
        return std::vector<Reply>{Reply::Of(pong)};
    });
    SetHandler(0x14, [](const ClientFrame& frame) {
        PB::S_Core_Ping2_0x14 pong;
        if (auto ping = PB::DecodeAs<PB::C_Core_Ping2_0x14>(frame.body)) pong.tick = ping->tick;
        return std::vector<Reply>{Reply::Of(pong)};
    });
    SetHandler(0x3C, [logins](const ClientFrame& frame) { return logins->items.Sync(logins->UserOn(frame.connection)); });
    SetHandler(0x3B, [logins](const ClientFrame& frame) {
        return logins->items.Exchange(logins->UserOn(frame.connection), frame.body);
    });
    SetHandler(0x55, [logins](const ClientFrame& frame) {
        return logins->items.Collapse(logins->UserOn(frame.connection), frame.body);
    });
    SetHandler(0x3A, [logins](const ClientFrame& frame) {
        return logins->items.Break(logins->UserOn(frame.connection), frame.body);
    });
    SetHandler(0x29, [this](const ClientFrame&) {
        PB::S_Player_DailyUpdate_0x29 update;
        update.dailyTime = Now();
        return std::vector<Reply>{Reply::Of(update)};
    });
    // A hero-fight replay: the seed and the legion words (legion id from bit 8, optional
    // data id in the low byte) of the demo battle data's legions 1 and 2.
    SetHandler(0x1027, [](const ClientFrame& frame) {
        PB::S_HeroFight_OpenReplayRes_0x1027 replay;
        const auto request = PB::DecodeAs<PB::C_HeroFight_OpenReplay_0x1027>(frame.body);
        replay.seed = request ? 1000 + request->replayId : 1000;
        replay.legionA = 1u << 8;
        replay.legionB = 2u << 8;
        return std::vector<Reply>{Reply::Of(replay)};
    });
}

GameServer::~GameServer() = default;

RoleBook& GameServer::Roles() { return logins_->roles; }

ItemBook& GameServer::Items() { return logins_->items; }

void GameServer::SetRevision(std::string revision) {
    std::lock_guard lock(logins_->mutex);
    logins_->revision = std::move(revision);
}

void GameServer::SetKeyCheck(KeyCheck check) {
    std::lock_guard lock(logins_->mutex);
    logins_->keyCheck = std::move(check);
}

void GameServer::ScriptLoginResult(std::uint32_t result, int times) {
    std::lock_guard lock(logins_->mutex);
    logins_->scriptedResult = result;
    logins_->scriptedTimes = times;
}

void GameServer::Kick(std::uint32_t type, const std::string& reason) {
    PB::S_User_Kick_0x04 kick;
    kick.type = type;
    if (!reason.empty()) kick.reson(reason);
    Push(kick);
}

std::uint32_t GameServer::CheckNumber(const std::string& userId) const { return logins_->CheckNumber(userId); }

void GameServer::SetNow(std::uint32_t unixSeconds) { now_ = unixSeconds; }

std::uint32_t GameServer::Now() const {
    if (const std::uint32_t fixed = now_.load()) return fixed;
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

ChatServer::ChatServer() : FrameServer("chat", 0x8010) {
    SetHandler(0x8000, [](const ClientFrame&) { return std::vector<Reply>{Reply::Of(PB::T_User_Login_0x8000{})}; });
    SetHandler(0x800A, [](const ClientFrame&) { return std::vector<Reply>{Reply::Of(PB::T_User_LoginInfo_0x800A{})}; });
}

} // namespace Vek::DevServer
