/*
 * Follows LoginService through its whole session: game login, relogin, registration, kick, chat
 * login and logout. A test calls the service, reads the request back from the recorded frames,
 * then delivers a reply and looks at the status, error code and check number. The check number
 * ties the parts together, because the accepted login or registration sets it and the next relogin
 * presents it. The role service from the fixture follows the same replies, so opened menus and
 * game starts are seen here too.
 */
#include "tests/login/LoginFixture.h"

#include "platform/PlatformService.h"
#include "proto/C_User_ChannelInfo_0x05.h"
#include "proto/C_User_Login_0x01.h"
#include "proto/C_User_ReLogin_0x03.h"
#include "proto/R_User_LoginInfo_0x800A.h"
#include "proto/R_User_Login_0x8000.h"
#include "proto/S_Player_Info_0x20.h"
#include "proto/S_User_Kick_0x04.h"
#include "proto/S_User_Login_0x01.h"
#include "proto/S_User_ReLogin_0x03.h"
#include "proto/S_User_Register_0x02.h"
#include "proto/T_User_Login_0x8000.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Vek::Core;
using namespace Vek::Core::Testing;

namespace {

class LoginServiceTest : public LoginFixture, public ::testing::Test {
protected:
    // Brings the service to the logged-in state with a chosen check number. The frame is
    // acknowledged before the reply arrives, as on a real connection.
    void LoginAccepted(std::uint32_t checkNum) {
        login.Login();
        AckAll();
        PB::S_User_Login_0x01 reply;
        reply.result = 0;
        reply.checkNum = checkNum;
        Deliver(std::move(reply));
    }
};

// The version is left unset unless one is given, so a reply without a version can be told from one
// with an empty text. The check number 41 differs from the 77 used for accepted logins, which
// shows when a reply's number was wrongly taken over.
PB::S_User_Login_0x01 LoginReply(std::uint32_t result, std::optional<std::string> versionStr = std::nullopt) {
    PB::S_User_Login_0x01 reply;
    reply.result = result;
    reply.checkNum = 41;
    if (versionStr) reply.versionStr(*versionStr);
    return reply;
}

} // namespace

TEST_F(LoginServiceTest, TheGameLoginCarriesChannelServerKeyAndVersionAndWaitsAsSystemRequest) {
    struct Case {
        const char* name;
        int accountStatus;
        bool ignoreUpdate;
        std::optional<std::string> userId, passhash, versionStr;
    };
    // The login presents the account's mapping "m1" as user id, not its uid "u1". Without a
    // logged-in account the request still goes out, but with id and key unset; with the update
    // check off, only the version is missing.
    const Case cases[] = {
        {"logged in", Acc::LoggedIn, false, "m1", "k1", "#@@@1.2.3"},
        {"not logged in", Acc::Error, false, std::nullopt, std::nullopt, "#@@@1.2.3"},
        {"update check off", Acc::LoggedIn, true, "m1", "k1", std::nullopt},
    };
    for (const Case& c : cases) {
        sender.frames.clear();
        // The counter is an index into the frames and has to be reset with them. Left at 1 with
        // one new frame in the list, AckAll would do nothing and the new request would count as
        // unwritten.
        acked = 0;
        Account().status = c.accountStatus;
        login.ignoreUpdate = [&c] { return c.ignoreUpdate; };
        login.Login();
        EXPECT_EQ(login.LoginStatus(), LoginService::LS_Ing) << c.name;
        const auto sent = Sent<PB::C_User_Login_0x01>();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0]->channelId, kNativeChannel + 0x10000) << c.name;
        EXPECT_EQ(sent[0]->serverId, std::uint32_t(kServer)) << c.name;
        EXPECT_EQ(sent[0]->userId, c.userId) << c.name;
        EXPECT_EQ(sent[0]->passhash, c.passhash) << c.name;
        EXPECT_EQ(sent[0]->versionStrSpecified() ? std::optional(sent[0]->versionStr()) : std::nullopt,
                  c.versionStr)
            << c.name;
        // The reply's result does not matter here, only its type. Delivering it also empties the
        // queue, which the next round needs, since the helper demands exactly one waiting request.
        EXPECT_TRUE(WaitsAsSystemFor(LoginReply(7))) << c.name;
    }
}

TEST_F(LoginServiceTest, TheGameLoginWritesTheAccountAndServerNamesIntoTheRecord) {
    struct Case {
        std::string server, shortName;
    };
    // The short name is the first character and the digits directly after it. "A7b9" stops at the
    // b and gives "A7", "Dragon" has no digit after the D, and "2048" is taken whole.
    for (const Case& c :
         {Case{"S12 Dragon", "S12"}, Case{"2048", "2048"}, Case{"Dragon", "D"}, Case{"", ""},
          Case{"A7b9", "A7"}, Case{"龙12 Dragon", "龙12"}}) { // a CJK first character stays whole
        platform.mServerData->serVos[0].name = c.server;
        login.Login();
        // The record gets the uid, although the request itself carries the mapping.
        EXPECT_EQ(user->Account.userId, "u1");
        EXPECT_EQ(user->Account.serverName_, c.server);
        EXPECT_EQ(user->Account.serverShortName, c.shortName) << c.server;
    }
}

TEST_F(LoginServiceTest, EachLoginResultSetsStatusErrorAndWhatFollows) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the message is
        // built fresh when the case runs.
        PB::S_User_Login_0x01 (*reply)();
        int lstatus;
        int errorCode;
        bool gameLoginOk;
        std::vector<int> menus;
        std::string revision; // "kept": the text from before the reply stays
    };
    // Results 0, 2 and 5 count as accepted: 0 starts the game, 2 opens menu 3, 5 does neither. The
    // others fail with the result as error code. Only 101 touches the revision, and without a
    // version in the reply it empties the text; 999 brings "9.9" and is ignored.
    const Case cases[] = {
        {"role exists", [] { return LoginReply(0); }, LoginService::LS_Logedin, 0, true, {}, "kept"},
        {"no role yet", [] { return LoginReply(2); }, LoginService::LS_Logedin, 0, false, {3}, "kept"},
        {"accepted without start",
         [] { return LoginReply(5); },
         LoginService::LS_Logedin,
         0,
         false,
         {},
         "kept"},
        {"wrong password", [] { return LoginReply(1); }, LoginService::LS_Fail, 1, false, {}, "kept"},
        {"locked", [] { return LoginReply(4); }, LoginService::LS_Fail, 4, false, {}, "kept"},
        {"outdated", [] { return LoginReply(101, "2.0.1"); }, LoginService::LS_Fail, 101, false, {}, "2.0.1"},
        {"outdated, no version", [] { return LoginReply(101); }, LoginService::LS_Fail, 101, false, {}, ""},
        {"outside the table",
         [] { return LoginReply(999, "9.9"); },
         LoginService::LS_Fail,
         999,
         false,
         {},
         "kept"},
    };
    for (const Case& c : cases) {
        // State is put back before each case because the service is shared by all of them.
        // Otherwise the "2.0.1" from one outdated reply would still be there for the next case.
        login.SetRevision("kept");
        platform.isGameServerLogined = false;
        menus.clear();
        loginOk = 0;
        login.Login();
        Deliver(c.reply());
        EXPECT_EQ(login.LoginStatus(), c.lstatus) << c.name;
        EXPECT_EQ(login.ErrorCode(), c.errorCode) << c.name;
        EXPECT_EQ(loginOk, c.gameLoginOk ? 1 : 0) << c.name;
        EXPECT_EQ(menus, c.menus) << c.name;
        EXPECT_EQ(login.Revision(), c.revision) << c.name;
        EXPECT_EQ(platform.isGameServerLogined, c.lstatus == LoginService::LS_Logedin) << c.name;
    }
}

TEST_F(LoginServiceTest, ARefusalAfterAnAcceptedLoginKeepsTheCheckNumberAndClearsNothingElse) {
    LoginAccepted(77);
    EXPECT_TRUE(login.FirstLogin());
    EXPECT_TRUE(login.isLogin());
    EXPECT_EQ(login.LoginSign(), 77u);
    // This refusal carries check number 41. The 77 must survive, because a later relogin still has
    // to present the number of the accepted login.
    Deliver(LoginReply(3));
    EXPECT_EQ(login.ErrorCode(), 3);
    EXPECT_EQ(login.LoginSign(), 77u);
}

TEST_F(LoginServiceTest, TheReloginPresentsTheAccountAndTheCheckNumberOfTheAcceptedLogin) {
    LoginAccepted(77);
    login.ReLogin();
    EXPECT_EQ(login.LoginStatus(), LoginService::LS_Ing);
    auto sent = Sent<PB::C_User_ReLogin_0x03>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->channelId, kNativeChannel + 0x10000);
    EXPECT_EQ(sent[0]->serverId, std::uint32_t(kServer));
    // Unlike the first login, which sends the mapping, the relogin identifies the player by the
    // uid.
    EXPECT_EQ(sent[0]->userId, "u1");
    EXPECT_EQ(sent[0]->passhash, "k1");
    EXPECT_EQ(sent[0]->checkNum, 77u);
    PB::S_User_ReLogin_0x03 accepted;
    accepted.ret = 0;
    // The helper delivers the accepted reply itself, so the status on the next line is already the
    // result of it.
    EXPECT_TRUE(WaitsAsSystemFor(std::move(accepted)));
    EXPECT_EQ(login.LoginStatus(), LoginService::LS_Logedin);

    // A second attempt from the logged-in state, now refused: the status falls to LS_Fail and the
    // reply's ret becomes the error code.
    login.ReLogin();
    PB::S_User_ReLogin_0x03 refused;
    refused.ret = 4;
    Deliver(std::move(refused));
    EXPECT_EQ(login.LoginStatus(), LoginService::LS_Fail);
    EXPECT_EQ(login.ErrorCode(), 4);
}

TEST_F(LoginServiceTest, AfterARegistrationTheReloginPresentsCheckNumberOneAndTheChannelInfoGoesOut) {
    // The replies offer 41 and then 555 as check numbers. After the registration the service keeps
    // neither and uses 1, which the relogin at the end sends.
    Deliver(LoginReply(2));
    PB::S_User_Register_0x02 registered;
    registered.result = 0;
    registered.checkNum = 555;
    Deliver(std::move(registered));
    EXPECT_EQ(login.LoginSign(), 1u);
    const auto info = Sent<PB::C_User_ChannelInfo_0x05>();
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0]->channelId, kNativeChannel + 0x10000);
    EXPECT_EQ(info[0]->serverId, std::uint32_t(kServer));
    EXPECT_EQ(info[0]->userId, "u1");
    // Compared with what the platform service answers at run time, so the test holds for whatever
    // tag it returns.
    EXPECT_EQ(info[0]->adv, PlatformService::instance().GetAdChannelTag());
    AckAll();
    EXPECT_EQ(Pending(), 0u) << "the channel information waits for no reply";

    login.ReLogin();
    const auto relogin = Sent<PB::C_User_ReLogin_0x03>();
    ASSERT_EQ(relogin.size(), 1u);
    EXPECT_EQ(relogin[0]->checkNum, 1u);
}

TEST_F(LoginServiceTest, ARefusedRegistrationLeavesTheCheckNumberAndSendsNothing) {
    LoginAccepted(77);
    PB::S_User_Register_0x02 refused;
    refused.result = 400;
    Deliver(std::move(refused));
    // The refused reply leaves its check number unset, and the 77 from the login stays valid for a
    // relogin.
    EXPECT_EQ(login.LoginSign(), 77u);
    EXPECT_TRUE(Sent<PB::C_User_ChannelInfo_0x05>().empty());
}

TEST_F(LoginServiceTest, AKickIsRecordedAndRaisesTheKickEvent) {
    LoginAccepted(77);
    PB::S_User_Kick_0x04 kick;
    kick.type = 3;
    kick.reson("another device");
    Deliver(std::move(kick));
    // A kick goes back to LS_None, not LS_Fail, while the kick's type is stored where login errors
    // are kept.
    EXPECT_EQ(login.LoginStatus(), LoginService::LS_None);
    EXPECT_EQ(login.ErrorCode(), 3);
    EXPECT_EQ(flowEvents, std::vector<int>{13});
}

TEST_F(LoginServiceTest, TheChatSaltIsKeptUntilReplacedAndOnlyTheLogoutForgetsThatItIsKnown) {
    EXPECT_FALSE(login.salted());
    PB::S_Player_Info_0x20 info;
    info.chatSalt = "salt-1";
    Deliver(std::move(info));
    EXPECT_TRUE(login.salted());
    EXPECT_EQ(login.Salt(), "salt-1");
    login.Logout();
    // Logout clears only the flag and leaves the text. Salt() alone therefore cannot tell whether
    // the value belongs to the current session; salted() can.
    EXPECT_FALSE(login.salted());
    EXPECT_EQ(login.Salt(), "salt-1");
}

TEST_F(LoginServiceTest, TheTwoChatStepsLogInAndThenSendTheInformationWithTheSalt) {
    // The login writes the user id and server name into the record. Player id and name are filled
    // in by hand, as no login reply is delivered here.
    login.Login();
    user->Account.playerId = 1234;
    user->Account.name = "Lord";
    PB::S_Player_Info_0x20 info;
    info.chatSalt = "salt-1";
    Deliver(std::move(info));
    int joined = 0;
    login.joinChatGroups = [&] { ++joined; };

    login.LoginChat();
    ASSERT_EQ(sender.frames.back().id, SocketId::Chat);
    EXPECT_EQ(Sent<PB::R_User_Login_0x8000>().size(), 1u);
    PB::T_User_Login_0x8000 chatReply;
    chatReply.result = 0;
    // The game login is still waiting on the main socket, so the chat socket has to be named, for
    // the queue check and for the delivery.
    EXPECT_TRUE(WaitsAsSystemFor(std::move(chatReply), SocketId::Chat));

    login.SendInfo();
    const auto sent = Sent<PB::R_User_LoginInfo_0x800A>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sender.frames.back().id, SocketId::Chat);
    // The chat identity joins the uid and the full server name with an @, not the short name.
    EXPECT_EQ(sent[0]->userId, "u1@S12 Dragon");
    EXPECT_EQ(sent[0]->playerId, 1234u);
    EXPECT_EQ(sent[0]->playerName, "Lord");
    EXPECT_EQ(sent[0]->salt(), "salt-1");
    EXPECT_EQ(joined, 1);
    AckAll();
    EXPECT_EQ(Pending(SocketId::Chat), 0u) << "the information waits for no reply";
}

TEST_F(LoginServiceTest, InitializeForgetsTheChosenServerAndCleanupStopsFollowingReplies) {
    login.Model().serverSpecify = true;
    login.Initialize();
    EXPECT_FALSE(login.Model().serverSpecify);
    EXPECT_EQ(login.Status(), InitState::Inited);

    login.Cleanup();
    EXPECT_EQ(login.Status(), InitState::None);
    // Sending needs no handler, so Login still works after Cleanup and sets LS_Ing; the accepted
    // reply then changes nothing.
    login.Login();
    Deliver(LoginReply(0));
    EXPECT_EQ(login.LoginStatus(), LoginService::LS_Ing) << "no handler is left";
}

TEST_F(LoginServiceTest, TheAgreementWindowsOpenByMenuId) {
    login.CallOpenView();
    login.CallUpdateAgreementView();
    EXPECT_EQ(menus, (std::vector<int>{187, 189}));
}
