// The default answers of the development game and chat servers.

#include "tools/devserver/game/FrameServer.h"

#include "proto/C_Core_OnPause_0x12.h"
#include "proto/C_Core_Ping2_0x14.h"
#include "proto/C_Core_Ping_0x13.h"
#include "proto/Codec.h"
#include "proto/S_Core_Ping2_0x14.h"
#include "proto/S_Core_Ping_0x13.h"
#include "proto/S_Core_TimeStamp_0x11.h"
#include "proto/S_Player_DailyUpdate_0x29.h"
#include "proto/S_User_Login_0x01.h"
#include "proto/T_User_LoginInfo_0x800A.h"
#include "proto/T_User_Login_0x8000.h"

#include <chrono>

namespace Vek::DevServer {

namespace PB = Core::PB;

GameServer::GameServer() : FrameServer("game", 0x08) {
    auto timeStamp = [this] {
        PB::S_Core_TimeStamp_0x11 stamp;
        stamp.now = Now();
        return Reply::Of(stamp);
    };
    SetHandler(0x01, [timeStamp](const ClientFrame& frame) {
        PB::S_User_Login_0x01 login;
        login.result = 0;
        login.playerId(10000u + static_cast<std::uint32_t>(frame.connection));
        login.playerName(std::string("Dev"));
        login.checkNum = 1;
        return std::vector<Reply>{Reply::Of(login), timeStamp()};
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
    SetHandler(0x29, [this](const ClientFrame&) {
        PB::S_Player_DailyUpdate_0x29 update;
        update.dailyTime = Now();
        return std::vector<Reply>{Reply::Of(update)};
    });
}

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
