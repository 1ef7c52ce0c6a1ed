/*
 * Drives the login part of the flow through a FlowHarness whose net, login, platform and view
 * fields play the outside world. A test prepares their answers, starts the flow in a chosen state
 * and moves it with Event, Frame and PressOk. It then compares the entered states, the recorded
 * calls and the alerts with the expected lists. Retry counts and the automatic continuation travel
 * through FlowSession, which is reached by static calls and not through the harness. The
 * parameterised suites run one body over tables of connection attempts, refusal codes and key
 * results.
 */
#include "FlowHarness.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

using namespace Vek::Core;
using namespace Vek::Core::Testing;

namespace {

using S = StateID;
using E = EventID;

struct ConnectCase {
    const char* name;
    bool pressLogin; // the login press grants retries; going on with a platform login does not
    // What the net answers to each connection attempt: Connecting makes the attempt hang, Errored
    // makes it fail.
    SocketStatus failure;
    Calls connects;
    // The table holds as many pairs as connects: a press runs through 0, 1 and 2 of 3 and ends in
    // {0, 0}, while the automatic continuation expects {0, 0} alone.
    std::vector<std::pair<int, int>> reconnectTexts;
};

class ConnectAttempts : public ::testing::TestWithParam<ConnectCase> {};

TEST_P(ConnectAttempts, RetryTheMainThenTheFallbackAddressBeforeTheNetworkAlert) {
    const ConnectCase& c = GetParam();
    FlowHarness h;
    h.LoggedInOnServer();
    h.net->onConnect = c.failure;
    // Without a press this flag alone has to move the flow from LoginView2 to Connect. No retries
    // are granted on this way, so its case expects a single connect, and that one goes to the
    // fallback address.
    if (!c.pressLogin) FlowSession::Set("autologin-game", true);
    h.Start(S::LoginView2);
    if (c.pressLogin) h.Event(E::Game_Login);
    // A hanging attempt is given up after 5 seconds; a failed one at the next frame.
    for (int frame = 0; frame < 8 && h.Status() != S::ConnectError; ++frame) {
        // Checked before each frame, so a visit to another state between two attempts fails the
        // test. A pressed case needs four passes, one to give up each of its four connects; the
        // bound of 8 ends the loop if the flow never reaches ConnectError.
        EXPECT_EQ(h.Status(), S::Connect);
        h.Frame(c.failure == SocketStatus::Connecting ? 5.1 : 0.0);
    }

    EXPECT_EQ(h.Status(), S::ConnectError);
    EXPECT_EQ(h.CallsStartingWith("Connect "), c.connects);
    EXPECT_EQ(h.view->reconnTexts, c.reconnectTexts);
    // The whole list is compared, so an alert shown after one of the earlier attempts would fail
    // here.
    EXPECT_EQ(h.view->alerts, std::vector<std::string>{"T569"});
    h.PressOk();
    // In the automatic case this also shows that OK does not set the continuation going again,
    // because the flow rests in LoginView2.
    EXPECT_EQ(h.Status(), S::LoginView2);
}

// The name of a case becomes the suffix of its test, so gtest needs it to be unique and free of
// spaces and punctuation. Hanging and refused attempts share the same expectations: two connects
// to the main address, then two to the fallback.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectAttempts,
    ::testing::Values(ConnectCase{"PressTimesOut",
                                  true,
                                  SocketStatus::Connecting,
                                  {"Connect main.test:7001", "Connect main.test:7001",
                                   "Connect fallback.test:7002", "Connect fallback.test:7002"},
                                  {{0, 3}, {1, 3}, {2, 3}, {0, 0}}},
                      ConnectCase{"PressRefused",
                                  true,
                                  SocketStatus::Errored,
                                  {"Connect main.test:7001", "Connect main.test:7001",
                                   "Connect fallback.test:7002", "Connect fallback.test:7002"},
                                  {{0, 3}, {1, 3}, {2, 3}, {0, 0}}},
                      ConnectCase{"AutomaticContinuation",
                                  false,
                                  SocketStatus::Connecting,
                                  {"Connect fallback.test:7002"},
                                  {{0, 0}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LoginFlow, AServerAddressWithoutAPortCountsAsAFailedAttempt) {
    FlowHarness h;
    h.LoggedInOnServer();
    // The automatic continuation connects to the fallback address only, so this is the address
    // that has to lose its port.
    h.platform->servers[0].antiaddr = "fallback.test";
    FlowSession::Set("autologin-game", true);
    h.Start(S::LoginView2);
    // The error is reached by the time Start returns: no frame has to pass, since there is no
    // socket to wait for.
    EXPECT_EQ(h.Status(), S::ConnectError);
    EXPECT_TRUE(h.CallsStartingWith("Connect ").empty());
}

TEST(LoginFlow, ALoginPressReachesPlayThroughKeyConnectionAndGameLogin) {
    FlowHarness h;
    h.LoggedInOnServer();
    // With the connection and the login both answered at once, the one press below carries the
    // flow all the way to Play.
    h.net->onConnect = SocketStatus::Ok;
    h.login->onLogin = IFlowLogin::LS_Logedin;
    h.Start(S::LoginView);
    h.Event(E::Game_Login);
    // The full path is compared, so a skipped, repeated or reordered state fails even if the flow
    // still ends in Play.
    EXPECT_EQ(h.path, (std::vector<int>{S::LoginView, S::LoginView2, S::RequestCode, S::Connect, S::GameLogin,
                                        S::Play}));
    EXPECT_EQ(h.CallsStartingWith("Run "), Calls{"Run Main"});
    // A long frame shows that no time limit of the earlier states is still running once play has
    // begun.
    h.Frame(30);
    EXPECT_EQ(h.Status(), S::Play);
}

TEST(LoginFlow, ALoginToAServerInMaintenanceShowsTheMaintenanceTextAndReturnsToTheLoginView) {
    FlowHarness h;
    // The time lies 600 seconds ahead of the harness clock, which makes the server count as in
    // maintenance at the press. The tests that leave the argument out get past this check.
    h.LoggedInOnServer(static_cast<std::uint32_t>(h.unixClock + 600));
    h.Start(S::LoginView2);
    h.Event(E::Game_Login);
    EXPECT_EQ(h.Status(), S::GameLoginError);
    EXPECT_EQ(h.view->alerts, std::vector<std::string>{"T609"});
    // Maintenance is noticed before the key is requested, so no request may have been recorded.
    EXPECT_TRUE(h.CallsStartingWith("RequestCode").empty());
    h.PressOk();
    EXPECT_EQ(h.path.back(), S::LoginView2) << "the login view moves on to 28 with the account logged in";
    // LoginView passes on to LoginView2, so it is the last entry but one and Status alone would
    // not show it.
    EXPECT_EQ(h.path[h.path.size() - 2], S::LoginView);
}

struct RefusalCase {
    int code;
    std::string text;
    // The first state entered after OK, which need not be the state the flow comes to rest in.
    int successor;
};

class GameLoginRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(GameLoginRefusal, ShowsItsTextClosesBothConnectionsAndOkLeadsOn) {
    const RefusalCase& c = GetParam();
    FlowHarness h;
    h.LoggedInOnServer();
    h.net->main = SocketStatus::Ok;
    // The refusal is ready before the flow starts, so Start already ends in the error state. The
    // ASSERT below stops the test if it does not, because there would be no alert to confirm.
    h.login->onLogin = IFlowLogin::LS_Fail;
    h.login->errorCode = c.code;
    h.Start(S::GameLogin);
    ASSERT_EQ(h.Status(), S::GameLoginError);
    EXPECT_EQ(h.view->alerts, std::vector<std::string>{c.text});
    // Both connections go in one call, and each list is compared whole, so a second close or clear
    // would fail.
    EXPECT_EQ(h.CallsStartingWith("Close "), Calls{"Close Main+Chat"});
    EXPECT_EQ(h.CallsStartingWith("Clear "), Calls{"Clear 7 Main+Chat"});

    // The path length before the press is the index of the first state OK enters. The last entry
    // would not do, since LoginView can move on to LoginView2 with the account logged in.
    const std::size_t before = h.path.size();
    h.PressOk();
    ASSERT_GT(h.path.size(), before);
    EXPECT_EQ(h.path[before], c.successor);
}

// Code 101 is the only row that leads to CheckVer. Codes 5 and 999 have no text of their own and
// expect that of code 100, "T585".
INSTANTIATE_TEST_SUITE_P(
    Codes, GameLoginRefusal,
    ::testing::Values(RefusalCase{1, "T574", S::LoginView}, RefusalCase{2, "T575", S::LoginView},
                      RefusalCase{3, "T582", S::LoginView}, RefusalCase{4, "T577", S::LoginView},
                      RefusalCase{6, "T583", S::LoginView}, RefusalCase{7, "T584", S::LoginView},
                      RefusalCase{100, "T585", S::LoginView}, RefusalCase{101, "T586", S::CheckVer},
                      RefusalCase{110, "T587", S::LoginView},
                      // Outside the table: the general error, not a dead end.
                      RefusalCase{5, "T585", S::LoginView}, RefusalCase{999, "T585", S::LoginView}),
    [](const auto& param) { return "Code" + std::to_string(param.param.code); });

TEST(LoginFlow, ATimeOutDuringTheGameLoginUsesTheConnectionAttemptsLeft) {
    FlowHarness h;
    h.LoggedInOnServer();
    h.net->main = SocketStatus::Ok;
    h.net->onConnect = SocketStatus::Connecting;
    // One attempt is left, so the first time-out may reconnect and the second may not.
    FlowSession::Set("auto-reconn", 1);
    h.Start(S::GameLogin);
    // The parameter names the connection: 0 is the main one, while 1 is the chat connection, whose
    // time-out the play state ignores.
    h.Event(E::Game_Timeout, 0);
    EXPECT_EQ(h.Status(), S::Connect);
    // The time-out spends the attempt, 1 - 1 = 0, and sets the flag that takes the flow on without
    // a press.
    EXPECT_EQ(FlowSession::Get<int>("auto-reconn"), 0);
    EXPECT_TRUE(FlowSession::Get<bool>("autologin-game"));
    EXPECT_EQ(h.CallsStartingWith("Connect "), Calls{"Connect fallback.test:7002"});

    // The hanging connect comes up, so the next frame returns to GameLogin. The second time-out
    // then finds the counter at 0.
    h.net->main = SocketStatus::Ok;
    h.Frame();
    ASSERT_EQ(h.Status(), S::GameLogin);
    h.Event(E::Game_Timeout, 0);
    EXPECT_EQ(h.Status(), S::ConnectError) << "no attempt left";
}

TEST(LoginFlow, TheGameLoginWaitsForTheCipherKeyAndIsSentOnce) {
    FlowHarness h;
    h.LoggedInOnServer();
    h.net->main = SocketStatus::Ok;
    h.net->keyed = false;
    h.Start(S::GameLogin);
    // One second is within the 2 s the state waits for a key, so nothing may be sent yet.
    h.Frame(1);
    EXPECT_TRUE(h.CallsStartingWith("Login").empty()) << "the account's key must not go out in clear";
    h.net->keyed = true;
    h.Frame(1);
    // The second frame is there to catch a state that sends the login again on each frame while it
    // waits for the answer.
    h.Frame(1);
    EXPECT_EQ(h.CallsStartingWith("Login"), Calls{"Login"});
    EXPECT_EQ(h.Status(), S::GameLogin);
}

// A server may key only after the client's first frame: the login then goes out plain.
TEST(LoginFlow, AGameServerThatSendsNoKeyInAMomentGetsThePlainLoginWithAWarning) {
    // Set up ahead of the flow so that it is in place when the warning is logged.
    LogCapture log;
    FlowHarness h;
    h.LoggedInOnServer();
    h.net->main = SocketStatus::Ok;
    h.net->keyed = false;
    h.Start(S::GameLogin);
    h.Frame(1.5);
    EXPECT_TRUE(h.CallsStartingWith("Login").empty()) << "a key that comes promptly is waited for";
    // 1.5 s and 1 s make 2.5 s, past the limit of 2 s. Neither frame is that long by itself, so
    // the state has to add up the time over its frames.
    h.Frame(1);
    EXPECT_EQ(h.CallsStartingWith("Login"), Calls{"Login"});
    EXPECT_TRUE(log.Contains("the game server sent no cipher key in 2 s; the login goes out plain"));
    h.Frame(1);
    EXPECT_EQ(h.CallsStartingWith("Login"), Calls{"Login"}) << "sent once";
    EXPECT_EQ(h.Status(), S::GameLogin) << "the login's answer decides";
}

TEST(LoginFlow, AConnectionLostBeforeTheCipherKeyEndsInTheConnectionError) {
    FlowHarness h;
    h.LoggedInOnServer();
    h.net->main = SocketStatus::Ok;
    h.net->keyed = false;
    h.Start(S::GameLogin);
    // The loss falls into the wait for the key. The state has to watch the socket during that
    // wait, or it would go on to send the plain login into a dead connection. Half a second keeps
    // the 2 s limit out of play.
    h.net->main = SocketStatus::Errored;
    h.Frame(0.5);
    EXPECT_EQ(h.Status(), S::ConnectError);
    EXPECT_TRUE(h.CallsStartingWith("Login").empty());
}

struct KeyCase {
    const char* name;
    // The status the platform reports for the key request: 2 is a plain failure, 3 demands a new
    // login.
    int codeStatus;
    // The states entered after OK. An empty list means that the flow stays in the error state and
    // leaves the next move to the platform's logout.
    std::vector<int> afterOk;
    Calls onOk;
};

class LoginKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(LoginKey, AFailedKeyRequestShowsItsErrorAndOkLeadsOnOrLogsOut) {
    const KeyCase& c = GetParam();
    FlowHarness h;
    h.LoggedInOnServer();
    h.platform->login->Current().errCode = "key refused";
    h.platform->codeAnswer = 0; // on its way
    h.Start(S::RequestCode);
    // Three seconds without an answer are no failure: the state keeps waiting and leaves the
    // indicator as it is.
    h.Frame(3);
    EXPECT_EQ(h.Status(), S::RequestCode);
    EXPECT_EQ(h.view->indicatorChanges, (std::vector<std::pair<int, int>>{{3840, 3840}}))
        << "the indicator is left alone while the key is on its way";

    // The status is only set here; the state picks it up in the next frame.
    h.platform->code = c.codeStatus;
    h.Frame();
    EXPECT_EQ(h.Status(), S::RequestCodeError);
    EXPECT_EQ(h.view->indicatorChanges.back(), std::make_pair(0, 3840));
    EXPECT_EQ(h.view->alerts, std::vector<std::string>{"key refused"});
    // Dropping the states entered so far lets the whole path be compared with afterOk.
    h.path.clear();
    h.PressOk();
    EXPECT_EQ(h.path, c.afterOk);
    EXPECT_EQ(h.CallsStartingWith("GameLogout "), c.onOk);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginKey,
                         ::testing::Values(KeyCase{"Error", 2, {S::LoginView2}, {}},
                                           KeyCase{"NewLoginDemanded", 3, {}, {"GameLogout game"}}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
