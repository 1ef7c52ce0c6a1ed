/*
 * Drives the account side of the game flow, from the login view through the server list and guest
 * binding to logout, with FlowHarness supplying the services. A test sets the fakes' fields,
 * starts the flow in a state, sends events or lets time pass, and then checks the state, the
 * alerts and the recorded calls. The fakes have to be prepared before Start, because entering the
 * first state may already move the flow on.
 */
#include "FlowHarness.h"
#include "flow/FlowCommands.h"

#include <gtest/gtest.h>

using namespace Vek::Core;
using namespace Vek::Core::Testing;

namespace {

using S = StateID;
using E = EventID;

TEST(AccountFlow, FailedPlatformLoginsReturnToTheLoginViewAndSwitchToTheFallbackRootAfterTwo) {
    FlowHarness h;
    h.platform->login.emplace();
    h.platform->login->Current().status = Acc::Error;
    h.Start(S::LoginView);
    std::vector<int> counts;
    for (int attempt = 0; attempt < 6; ++attempt) {
        h.Event(E::Game_Login);
        ASSERT_EQ(h.Status(), S::PlatformLoginError);
        counts.push_back(FlowSession::Get<int>("relogin-times", -1));
        // The error state holds for about two seconds: the flow is still there after 1.9 and gone
        // after 2.1.
        h.Frame(1.9);
        EXPECT_EQ(h.Status(), S::PlatformLoginError);
        h.Frame(0.2);
        ASSERT_EQ(h.Status(), S::LoginView);
    }
    // The count is read after each failure. With none or one failure counted, the next login goes
    // to auth.main; from two on it goes to auth.fallback. The fifth failure removes the count,
    // read here as -1, so the sixth attempt starts again at auth.main.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, -1, 1}));
    EXPECT_EQ(h.CallsStartingWith("RequestLogin "),
              (Calls{"RequestLogin auth.main", "RequestLogin auth.main", "RequestLogin auth.fallback",
                     "RequestLogin auth.fallback", "RequestLogin auth.fallback", "RequestLogin auth.main"}));
    EXPECT_TRUE(h.view->alerts.empty());
}

struct StaleListCase {
    const char* name;
    int revisionChange;
    std::vector<int> path;
};

class StaleServerList : public ::testing::TestWithParam<StaleListCase> {};

TEST_P(StaleServerList, IsFetchedAgainFromTheLoginView) {
    const StaleListCase& c = GetParam();
    FlowHarness h;
    // The fake's RequestServerList sets this back to true, so the list is fetched again once and
    // not in a loop.
    h.platform->listFresh = false;
    h.platform->revisionChange = c.revisionChange;
    h.Start(S::LoginView);
    EXPECT_EQ(h.path, c.path);
    EXPECT_FALSE(FlowSession::Has("reget-serverlist"));
    EXPECT_TRUE(h.CallsStartingWith("PrepareAssets").empty()) << "a re-fetch does not fetch the assets again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaleServerList,
    ::testing::Values(StaleListCase{"Unchanged", 0, {S::LoginView, S::InitServerList, S::LoginView}},
                      StaleListCase{"MinorChange", 2, {S::LoginView, S::InitServerList, S::CheckVer}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AccountFlow, ABindingStartedInPlayReturnsToPlay) {
    FlowHarness h;
    h.LoggedInOnServer();
    h.platform->login->Guest().status = Acc::LoggedIn;
    h.net->main = SocketStatus::Ok;
    h.Start(S::Play);
    h.Event(E::Game_BindGuest);
    EXPECT_EQ(h.Status(), S::GuestBind);
    EXPECT_EQ(h.CallsStartingWith("BindGuest"), Calls{"BindGuest"});
    h.platform->bind = 2;
    h.Frame();
    EXPECT_EQ(h.Status(), S::Play);
    EXPECT_EQ(h.view->alerts, std::vector<std::string>{"T592"});
    EXPECT_EQ(h.platform->login->loginMode, LoginData::Mode_Platform);
}

TEST(AccountFlow, ABindingWithoutAGuestAccountShowsTheFirstBindingErrorAndReturns) {
    FlowHarness h;
    h.LoggedInOnServer();
    h.Start(S::LoginView);
    ASSERT_EQ(h.Status(), S::LoginView2);
    h.Event(E::Game_BindGuest);
    EXPECT_EQ(h.Status(), S::GuestBindError);
    EXPECT_EQ(h.view->alerts, std::vector<std::string>{"T590"});
    h.PressOk();
    // LoginView passes straight on to a further state, so it is the last entry but one.
    EXPECT_EQ(h.path.end()[-2], S::LoginView);
}

TEST(AccountFlow, AnAcceptedLoginMarksTheRoleRegisteredAndTheLogoutForgetsIt) {
    FlowHarness h;
    h.platform->registered = false;
    bool preloading = false;
    FlowServices::Current().startPreload = [&] { preloading = true; };
    GameState::state = GameState::Start;
    GameLoginOKCommand().Execute();
    EXPECT_TRUE(h.platform->registered);
    EXPECT_TRUE(preloading);
    GameLogoutCommand().Execute();
    EXPECT_FALSE(h.platform->registered);
    EXPECT_EQ(GameState::state, GameState::None);
}

} // namespace
