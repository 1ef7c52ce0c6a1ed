/*
 * Drives the startup window, the loading bar and the switch-account window against a host whose
 * update progress, channel and login mode a test sets through plain fields. The fixture installs
 * that host, a test changes the fields, and Frame lets the open view pick the new values up. What
 * the views do in return lands in the host's records or on a signal, where the test reads it.
 * Values that a view needs on opening, such as the login mode, have to be set before Open.
 */
#include "LoginViewFixture.h"

#include "core/FlowSession.h"
#include "loginview/LoginLoadingView.h"
#include "loginview/LoginSignal.h"
#include "loginview/LoginSwitchAccountView.h"
#include "loginview/RevisionUpdatePanel.h"

namespace Vek::Core::Testing {
namespace {

class UpdatingHost : public RecordingHost {
public:
    bool updating = true;
    // A total of -1 means the size of the download is not known yet; the startup window reports
    // nothing while it lasts.
    int updated = 0, total = -1;
    std::int64_t bytes = 0, totalBytes = 0;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> analytics;
    int logouts = 0, switchedAccounts = 0;
    std::string channel;

    bool AssetsUpdating() const override { return updating; }
    int UpdatedBundles() const override { return updated; }
    int TotalBundles() const override { return total; }
    std::int64_t UpdatedBytes() const override { return bytes; }
    std::int64_t TotalBytes() const override { return totalBytes; }
    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& properties) override {
        analytics.emplace_back(name, properties);
    }
    std::string ChannelId() const override { return channel; }
    void GameLogout(bool) override { ++logouts; }
    void SwitchAccount() override { ++switchedAccounts; }
};

class StartupAndAccountTest : public LoginViewFixture {
protected:
    void SetUp() override {
        LoginViewFixture::SetUp();
        // Done after the base set-up, so this host is the last one installed. Install gets the
        // address of a member, so the fixture stays its owner.
        ILoginViewHost::Install(&updating);
    }
    UpdatingHost updating;
};

TEST_F(StartupAndAccountTest, StartupWindowShowsTheDownloadAndReportsItsStartAndEndOnce) {
    GameObject* window = Open("StartupWindow.json");
    auto* fill = window->FindChild("Bar/Fill")->GetComponent<Engine::UIWidget>();
    EXPECT_EQ(fill->width(), 1) << "the bar starts empty";
    Frame(3);
    EXPECT_TRUE(updating.analytics.empty()) << "nothing to report before the total is known";

    updating.total = 4;
    updating.updated = 1;
    // 5 * 1024 + 100 is 5220 bytes, and the label drops the remainder to show 5KB. The bar counts
    // bundles, not bytes: 1 of 4 gives 200 of its 800 units, where the bytes would give about 102.
    updating.bytes = 5 * 1024 + 100;
    updating.totalBytes = 40 * 1024;
    Frame();
    EXPECT_EQ(Text(window, "Label"), T(305) + "5/40KB");
    EXPECT_EQ(fill->width(), 200);
    updating.updated = 4;
    // Several frames pass with the download complete, so a report repeated per frame would push
    // the record count above two.
    Frame(3);
    EXPECT_EQ(fill->width(), 800);
    ASSERT_EQ(updating.analytics.size(), 2u);
    EXPECT_EQ(updating.analytics[0].first, "RevisionUpdate");
    EXPECT_EQ(updating.analytics[0].second.at("count"), "4");
    EXPECT_TRUE(updating.analytics[0].second.contains("start"));
    EXPECT_TRUE(updating.analytics[1].second.contains("end"));
}

TEST_F(StartupAndAccountTest, StartupWindowSendsNoAnalyticsInDevMode) {
    // With 2 of 2 bundles done, the start and the end would both be due; the flag alone holds them
    // back.
    updating.dev = true;
    updating.total = 2;
    updating.updated = 2;
    Open("StartupWindow.json");
    Frame(3);
    EXPECT_TRUE(updating.analytics.empty());
}

TEST_F(StartupAndAccountTest, LoadingBarGivesWayToTheLoginViewWhenTheUpdateEnds) {
    GameObject* panel = Open("LoginPanelView.json");
    GameObject* loading = panel->FindChild("LoadingView");
    loading->SetActive(true);
    // A total of zero must not reach a division, neither in the running view nor in Progress,
    // which answers 0 for zero and negative totals.
    updating.total = 0;
    Frame();
    EXPECT_EQ(LoginLoadingView::Progress(3, 0), 0.f);
    EXPECT_EQ(LoginLoadingView::Progress(3, -1), 0.f);
    EXPECT_EQ(LoginLoadingView::Progress(1, 4), 0.25f);
    int shown = 0;
    // The listener captures a local by reference and the signal outlives the test, so it has to be
    // removed before the function returns.
    auto id = LoginSignal::showLoginViewSignal.AddListener([&] { ++shown; });
    updating.updating = false;
    Frame(3);
    LoginSignal::showLoginViewSignal.RemoveListener(id);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(loading->ActiveSelf());
}

TEST_F(StartupAndAccountTest, SwitchAccountWindowFollowsTheLoginMode) {
    struct Case {
        int mode;
        std::vector<std::string> texts; // name, switch button, logout button
        std::string channel;
        std::vector<int> events;
        int logouts, switches;
        bool noAutoLogin;
    };
    for (const Case& c : {Case{LoginData::Mode_Platform, {T(298), T(299), T(300)}, "1", {}, 1, 0, false},
                          Case{LoginData::Mode_Platform, {T(298), T(299), T(300)}, "160436", {}, 0, 1, true},
                          Case{LoginData::Mode_Guest, {T(301), T(302), T(303)}, "1", {7}, 0, 0, false},
                          Case{LoginData::Mode_None, {T(304), T(299), T(300)}, "1", {}, 1, 0, false}}) {
        // The host serves all the cases, so its records and the session flag are cleared before
        // the window opens.
        updating.events.clear();
        updating.closedMenus.clear();
        updating.logouts = updating.switchedAccounts = 0;
        updating.channel = c.channel;
        updating.login.loginMode = c.mode;
        FlowSession::UnSet("non-auto-loginplat");
        GameObject* window = Open("LoginSwitchAccountView.json");
        EXPECT_EQ((std::vector<std::string>{Text(window, "NameLabel"), Text(window, "SwitchButton/Label"),
                                            Text(window, "LogoutButton/Label")}),
                  c.texts)
            << c.mode;
        Click(window, "SwitchButton");
        EXPECT_EQ(updating.events, c.events) << c.mode;
        EXPECT_EQ(updating.logouts, c.logouts) << c.mode;
        EXPECT_EQ(updating.switchedAccounts, c.switches) << c.mode;
        if (c.mode != LoginData::Mode_Guest) {
            // The fallback is the opposite of the expected value, so a flag that the click left
            // unset fails the check instead of passing by chance.
            EXPECT_EQ(FlowSession::Get<bool>("non-auto-loginplat", !c.noAutoLogin), c.noAutoLogin) << c.mode;
        }
        EXPECT_EQ(updating.closedMenus, (std::vector<int>{200})) << c.mode;
        Engine::Object::DestroyImmediate(window);
    }
}

} // namespace
} // namespace Vek::Core::Testing
