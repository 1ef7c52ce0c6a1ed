/*
 * Follows the flow from play through a lost connection, the reconnect, the relogin and the
 * recovery back to play, and along the ways out by kick, logout or refusal. A loss is staged by
 * changing the main socket's status and running a frame, a time-out or kick by sending its event.
 * The session value "auto-reconn" carries the attempts left between the states, so many tests set
 * or read it. The expected lists of states and calls fix the order in which connections are
 * stopped, cleared, closed and opened again.
 */
#include "FlowHarness.h"

#include <gtest/gtest.h>

using namespace Vek::Core;
using namespace Vek::Core::Testing;

namespace {

using S = StateID;
using E = EventID;

// Playing on server 9 with the main connection up.
void Playing(FlowHarness& h) {
    h.LoggedInOnServer();
    h.net->main = SocketStatus::Ok;
    h.Start(S::Play);
    // The start leaves its own calls and the Play state behind. Clearing both lets the tests
    // compare only what happens afterwards, so an empty path means that play was not left.
    h.calls.clear();
    h.path.clear();
}

TEST(ReconnectFlow, ALossInPlayReconnectsLogsInAgainAndRecoversBeforePlayResumes) {
    FlowHarness h;
    Playing(h);
    h.login->onLogin = IFlowLogin::LS_Logedin;
    h.net->main = SocketStatus::Errored;
    // One frame passes through two states: NetError sees the loss and grants three attempts, and
    // PlayReconnect starts the first of them, hence {1, 3}.
    h.Frame();
    EXPECT_EQ(h.path, (std::vector<int>{S::NetError, S::PlayReconnect}));
    EXPECT_EQ(h.view->reconnTexts, (std::vector<std::pair<int, int>>{{1, 3}}));

    h.net->main = SocketStatus::Ok;
    // As the relogin is answered at once, this frame runs from PlayReconnect through PlayRelogin
    // into Recover.
    h.Frame();
    EXPECT_EQ(h.Status(), S::Recover);
    // The prefix "Re" catches all three steps in one list, so their order is checked along with
    // their number.
    EXPECT_EQ(h.CallsStartingWith("Re"), (Calls{"ReConnect", "ReLogin", "Recover"}));
    h.Frame(30);
    EXPECT_EQ(h.Status(), S::Recover) << "play waits for the models to resynchronise";
    EXPECT_EQ(h.view->reconnTexts.back(), std::make_pair(1, 3))
        << "the text stays until the recovery completes";

    h.recover->recovered = true;
    h.Frame();
    EXPECT_EQ(h.path, (std::vector<int>{S::NetError, S::PlayReconnect, S::PlayRelogin, S::Recover, S::Play}));
    // The pair {0, 0} takes the reconnect text away, and it may come only after the recovery is
    // complete.
    EXPECT_EQ(h.view->reconnTexts.back(), std::make_pair(0, 0));
}

TEST(ReconnectFlow, AHangingReconnectIsClosedAfterFiveSecondsSoTheNextAttemptReallyConnects) {
    FlowHarness h;
    Playing(h);
    // Set before the loss, so that the reconnect hangs in PlayReconnect and does not come up at
    // once.
    h.net->onConnect = SocketStatus::Connecting;
    h.net->main = SocketStatus::Errored;
    h.Frame();
    ASSERT_EQ(h.Status(), S::PlayReconnect);
    // The first attempt's calls are dropped; what is recorded from here on belongs to giving it up
    // and starting the second.
    h.calls.clear();
    h.Frame(4.9);
    EXPECT_EQ(h.Status(), S::PlayReconnect);
    // 4.9 s and 0.2 s make 5.1 s, just past the limit of five seconds, while the frame before
    // stayed just below it.
    h.Frame(0.2);
    EXPECT_EQ(h.Status(), S::PlayReconnect);
    // The close has to be the first call. If ReConnect came before it, the new attempt would meet
    // the socket that still hangs.
    EXPECT_EQ(h.calls.front(), "Close Main");
    EXPECT_EQ(h.CallsStartingWith("ReConnect"), Calls{"ReConnect"});
    EXPECT_EQ(h.path.size(), 4u); // 18, 19, then 18 and 19 again
}

TEST(ReconnectFlow, ThreeAutomaticReconnectsThenTheAlertWhoseOkGrantsThreeMore) {
    FlowHarness h;
    Playing(h);
    h.net->onConnect = SocketStatus::Connecting;
    h.net->main = SocketStatus::Errored;
    h.Frame();
    // The frame above started the first attempt. Each of these frames gives one attempt up: the
    // first two are followed by a new one, the third ends at the alert, which leaves three
    // ReConnect calls in all.
    for (int attempt = 0; attempt < 3; ++attempt) h.Frame(5.1);
    EXPECT_EQ(h.Status(), S::NetError);
    EXPECT_EQ(h.CallsStartingWith("ReConnect").size(), 3u);
    EXPECT_EQ(h.view->alerts, std::vector<std::string>{"T569"});
    EXPECT_EQ(h.CallsStartingWith("Clear 3"), Calls{"Clear 3 Main"})
        << "giving up drops the waiting requests";

    h.PressOk();
    EXPECT_EQ(h.Status(), S::PlayReconnect);
    // The attempt that OK starts is not taken from the three: the counter still reads 3 while the
    // fourth ReConnect is under way. After an automatic loss it reads 2 at the same point.
    EXPECT_EQ(FlowSession::Get<int>("auto-reconn"), 3);
    EXPECT_EQ(h.CallsStartingWith("ReConnect").size(), 4u);
}

struct PlayEventCase {
    const char* name;
    int event;
    int parameter;
    int successor; // -1: play goes on
    // The calls the event has to record first, in this order; calls after them are not compared.
    Calls sideEffects;
};

class PlayEvents : public ::testing::TestWithParam<PlayEventCase> {};

TEST_P(PlayEvents, LeadWhereThePlayStateSends) {
    const PlayEventCase& c = GetParam();
    FlowHarness h;
    Playing(h);
    h.Event(c.event, c.parameter);
    // Only the first state entered is compared, since the flow may move on within the same event.
    EXPECT_EQ(h.path.empty() ? -1 : h.path.front(), c.successor);
    // The smaller of the two sizes keeps the end iterator inside the record. If fewer calls were
    // made than expected, the shorter list compares unequal and the test fails without reading
    // past the end.
    EXPECT_EQ(Calls(h.calls.begin(), h.calls.begin() + std::min(h.calls.size(), c.sideEffects.size())),
              c.sideEffects);
}

// Kick and logout both stop, clear and close the two connections in that order, and the logout
// sends its signal only after them. A main time-out touches the main connection alone and clears
// nothing before closing it.
INSTANTIATE_TEST_SUITE_P(
    Events, PlayEvents,
    ::testing::Values(
        PlayEventCase{"ChatTimeOutIsIgnored", E::Game_Timeout, 1, -1, {}},
        PlayEventCase{"MainTimeOut", E::Game_Timeout, 0, S::NetError, {"Stop Main", "Close Main"}},
        PlayEventCase{"Pause", E::Game_Pause, 0, -1, {"SendPause true"}},
        PlayEventCase{
            "Kick", E::Game_Kick, 0, S::Kick, {"Stop Main+Chat", "Clear 7 Main+Chat", "Close Main+Chat"}},
        PlayEventCase{"Logout",
                      E::Plat_Logout,
                      0,
                      S::LoginView,
                      {"Stop Main+Chat", "Clear 7 Main+Chat", "Close Main+Chat", "GameLogoutSignal"}},
        PlayEventCase{"Resume", E::Game_Recover, 0, S::Recover, {"Recover"}}),
    [](const auto& param) { return std::string(param.param.name); });

// A time-out differs from a socket error in play: it grants no new attempts. No counter is set
// here, so the alert comes without a single reconnect.
TEST(ReconnectFlow, ATimeOutInPlayUsesOnlyTheAttemptsLeftFromTheLogin) {
    FlowHarness h;
    Playing(h);
    h.Event(E::Game_Timeout, 0); // nothing left: straight to the alert
    EXPECT_EQ(h.Status(), S::NetError);
    EXPECT_EQ(h.view->alerts, std::vector<std::string>{"T569"});
}

TEST(ReconnectFlow, ASocketErrorDuringTheRecoveryAfterAResumeGrantsThreeReconnects) {
    FlowHarness h;
    Playing(h);
    h.net->onConnect = SocketStatus::Connecting;
    h.Event(E::Game_Recover);
    ASSERT_EQ(h.Status(), S::Recover);
    // The loss now comes in the Recover state, which has to cancel the recovery before the flow
    // reconnects.
    h.net->main = SocketStatus::Errored;
    h.Frame();
    EXPECT_EQ(h.Status(), S::PlayReconnect);
    // Three attempts were granted and the first is already running, 3 - 1 = 2.
    EXPECT_EQ(FlowSession::Get<int>("auto-reconn"), 2);
    EXPECT_EQ(h.CallsStartingWith("CancelRecover"), Calls{"CancelRecover"});
}

TEST(ReconnectFlow, AKickDuringTheRecoveryCancelsItAndShowsTheKickAlert) {
    FlowHarness h;
    Playing(h);
    h.Event(E::Game_Recover);
    h.Event(E::Game_Kick);
    EXPECT_EQ(h.Status(), S::Kick);
    EXPECT_EQ(h.CallsStartingWith("CancelRecover"), Calls{"CancelRecover"});
    EXPECT_EQ(h.view->alerts, std::vector<std::string>{"T588"});
    // OK only asks the platform for the logout. The flow moves on when the platform reports it
    // with the event sent below.
    h.PressOk();
    EXPECT_EQ(h.CallsStartingWith("GameLogout "), Calls{"GameLogout game"});
    h.Event(E::Plat_Logout);
    // LoginView passes on to the next login state, so it is the last entry but one. The states
    // entered before it guarantee that the path has two entries.
    EXPECT_EQ(h.path.end()[-2], S::LoginView);
    EXPECT_EQ(h.CallsStartingWith("GameLogoutSignal").size(), 1u);
}

struct ReloginRefusalCase {
    int code;
    std::string text;
    bool logsOutFirst; // OK goes through the platform's game logout
};

class ReloginRefusal : public ::testing::TestWithParam<ReloginRefusalCase> {};

TEST_P(ReloginRefusal, ShowsItsTextAndEndsAtTheLoginViewAfterALogout) {
    const ReloginRefusalCase& c = GetParam();
    FlowHarness h;
    h.LoggedInOnServer();
    h.net->main = SocketStatus::Ok;
    h.login->onLogin = IFlowLogin::LS_Fail;
    h.login->errorCode = c.code;
    // Starting in PlayRelogin skips the loss and the reconnect; the refusal is ready, so the error
    // state is reached before Start returns.
    h.Start(S::PlayRelogin);
    ASSERT_EQ(h.Status(), S::PlayerReloginError);
    EXPECT_EQ(h.view->alerts, std::vector<std::string>{c.text});
    h.PressOk();
    if (c.logsOutFirst) {
        // With the platform's logout under way the error state is kept, and only the logout event
        // leads out of it.
        EXPECT_EQ(h.Status(), S::PlayerReloginError);
        EXPECT_EQ(h.CallsStartingWith("GameLogout "), Calls{"GameLogout game"});
        h.Event(E::Plat_Logout);
    }
    EXPECT_EQ(h.path.back(), S::LoginView2);
    // The signal is sent once on both ways, whether OK logs out directly or through the platform.
    EXPECT_EQ(h.CallsStartingWith("GameLogoutSignal").size(), 1u);
}

// Codes 1 and 3 share the text "T588", but only code 1 goes through the platform, so the way out
// cannot be told from the text.
INSTANTIATE_TEST_SUITE_P(
    Codes, ReloginRefusal,
    ::testing::Values(ReloginRefusalCase{1, "T588", true}, ReloginRefusalCase{2, "T575", false},
                      ReloginRefusalCase{3, "T588", false}, ReloginRefusalCase{4, "T577", false},
                      ReloginRefusalCase{100, "T585", false}, ReloginRefusalCase{110, "T587", false},
                      ReloginRefusalCase{42, "", false}),
    [](const auto& param) { return "Code" + std::to_string(param.param.code); });

TEST(ReconnectFlow, ALostConnectionDuringTheReloginReconnects) {
    FlowHarness h;
    h.LoggedInOnServer();
    h.net->main = SocketStatus::Ok;
    // Attempts have to be left, or the flow would stop at the alert of NetError.
    FlowSession::Set("auto-reconn", 2);
    h.Start(S::PlayRelogin);
    h.net->onConnect = SocketStatus::Connecting;
    h.net->main = SocketStatus::Errored;
    h.Frame();
    // The path starts with PlayRelogin because this test does not use Playing, which would have
    // cleared it.
    EXPECT_EQ(h.path, (std::vector<int>{S::PlayRelogin, S::NetError, S::PlayReconnect}));
}

TEST(ReconnectFlow, ATimedOutReloginKeepsThePlayersRequestsForTheNextAttempt) {
    FlowHarness h;
    h.LoggedInOnServer();
    h.net->main = SocketStatus::Ok;
    FlowSession::Set("auto-reconn", 2);
    // The relogin stays unanswered, so the time-out finds it still pending.
    h.login->onLogin = IFlowLogin::LS_Ing;
    h.Start(S::PlayRelogin);
    h.net->onConnect = SocketStatus::Connecting;
    h.Event(E::Game_Timeout, 0);
    h.Frame();
    EXPECT_EQ(h.path, (std::vector<int>{S::PlayRelogin, S::NetError, S::PlayReconnect}));
    EXPECT_TRUE(h.CallsStartingWith("Clear 3").empty()) << "only the system requests are cleared";
    // The time-out does clear something, but not with the "Clear 3" that marks giving up after the
    // last attempt.
    EXPECT_FALSE(h.CallsStartingWith("Clear 1 Main").empty());
}

} // namespace

TEST(ReconnectFlow, TheReloginWaitsForTheReconnectedConnectionsCipherKey) {
    FlowHarness h;
    h.LoggedInOnServer();
    h.net->main = SocketStatus::Ok;
    h.login->status = IFlowLogin::LS_Logedin; // the login before the loss
    h.login->onLogin = IFlowLogin::LS_Ing;
    h.net->keyed = false;
    h.Start(S::PlayRelogin);
    // One second is too short for the plain relogin, which goes out only when the key fails to
    // come in time.
    h.Frame(1);
    EXPECT_TRUE(h.CallsStartingWith("ReLogin").empty()) << "the check number must not go out in clear";
    EXPECT_EQ(h.Status(), S::PlayRelogin) << "the earlier login's status is no answer to the relogin";

    h.net->keyed = true;
    h.Frame(1);
    EXPECT_EQ(h.CallsStartingWith("ReLogin"), Calls{"ReLogin"});
    // The same status that was ignored above now counts, because it is set after the relogin went
    // out.
    h.login->status = IFlowLogin::LS_Logedin;
    h.Frame(1);
    EXPECT_EQ(h.Status(), S::Recover);
    EXPECT_EQ(h.CallsStartingWith("ReLogin"), Calls{"ReLogin"}) << "sent once";
}

TEST(ReconnectFlow, AReconnectedServerThatSendsNoCipherKeyInAMomentGetsThePlainRelogin) {
    FlowHarness h;
    h.LoggedInOnServer();
    h.net->main = SocketStatus::Ok;
    h.login->status = IFlowLogin::LS_Logedin; // the login before the loss
    h.login->onLogin = IFlowLogin::LS_Ing;
    h.net->keyed = false;
    h.Start(S::PlayRelogin);
    // Longer than the state waits for a key, so this single frame sends the relogin unencrypted.
    h.Frame(2.5);
    EXPECT_EQ(h.CallsStartingWith("ReLogin"), Calls{"ReLogin"});
    // The relogin is still pending, and the old LS_Logedin must not be mistaken for its answer.
    EXPECT_EQ(h.Status(), S::PlayRelogin);
}

TEST(ReconnectFlow, AConnectionLostBeforeTheReloginCountsAsALostConnection) {
    FlowHarness h;
    h.LoggedInOnServer();
    h.net->main = SocketStatus::Ok;
    FlowSession::Set("auto-reconn", 2);
    h.net->keyed = false;
    h.Start(S::PlayRelogin);
    // The connection drops before the relogin was sent. The flow takes the same way as for a loss
    // after sending it and uses one of the attempts left.
    h.net->main = SocketStatus::Errored;
    h.Frame(0.5);
    EXPECT_EQ(h.path, (std::vector<int>{S::PlayRelogin, S::NetError, S::PlayReconnect}));
    EXPECT_TRUE(h.CallsStartingWith("ReLogin").empty());
}
