/*
 * Opens the login panel from its JSON template and checks what its buttons, its agreement box and
 * the static LoginSignal signals do to the views inside it and to the recording host. A test
 * prepares host first, because the panel takes its server, edition and first view from it when it
 * opens. Clicks and dispatched signals then act on the open panel, and the outcome shows in the
 * child views or in host's records. Tests that loop over cases start with a new host and destroy
 * the panel at the end of each round, except where one open panel is reused on purpose.
 */
#include "LoginViewFixture.h"

#include "loginview/LoginLoginView.h"
#include "loginview/LoginPanelMediator.h"
#include "loginview/LoginPanelView.h"
#include "loginview/LoginSignal.h"
#include "loginview/LoginSwitchGameView.h"
#include "loginview/ViewToggle.h"

namespace Vek::Core::Testing {
namespace {

class LoginLoginViewTest : public LoginViewFixture {
protected:
    GameObject* OpenPanel() {
        panel = Open("LoginPanelView.json");
        return panel;
    }
    void TickAgreement(bool on) {
        auto* toggle = panel->FindChild("LoginView/AgreementToggle")->GetComponent<ViewToggle>();
        // A click flips the box, so it is sent only when the state differs; asking twice for the
        // same state changes nothing.
        if (toggle->value() != on) Click(panel, "LoginView/AgreementToggle");
    }
    GameObject* panel = nullptr;
};

TEST_F(LoginLoginViewTest, LoginWithoutAServerOnlyLogs) {
    OpenPanel();
    // The agreement is ticked so that the empty server list is the one thing that can stop the
    // login.
    TickAgreement(true);
    Click(panel, "LoginView/LoginButton");
    EXPECT_EQ(Logged("server can not be null"), 1);
    EXPECT_TRUE(host.events.empty());
    EXPECT_TRUE(host.openedMenus.empty());
    EXPECT_EQ(Text(panel, "LoginView/ServerButton/Label"), "");
}

TEST_F(LoginLoginViewTest, LoginStartsTheGameLoginOnlyWithTheAgreementAccepted) {
    host.servers = Servers(1, 5);
    OpenPanel();
    Click(panel, "LoginView/LoginButton");
    // Without the agreement the click opens menu 188 and raises no login event; after ticking, the
    // same click raises event 9.
    EXPECT_EQ(host.openedMenus, (std::vector<int>{188}));
    EXPECT_TRUE(host.events.empty());

    TickAgreement(true);
    Click(panel, "LoginView/LoginButton");
    EXPECT_EQ(host.events, (std::vector<int>{9}));
    // Servers(1, 5) gives servers named S1 to S5 with ids 1001 to 1005, and the newest is offered
    // when nothing else was chosen.
    EXPECT_EQ(host.login.serverId, 1005);
}

TEST_F(LoginLoginViewTest, ServerOfferedIsLastLoginThenStoredThenNewest) {
    struct Case {
        const char* what;
        std::vector<int> recents;
        int storedServer, storedNostalgic;
        bool nostalgic;
        const char* shown;
    };
    // The sources are tried in order. With recents 1002 and 1004 the first entry wins and gives
    // S2, although 1003 is stored. With no recents the stored id decides, read from the key of the
    // running edition: 1003 gives S3, 1001 gives S1. A stored 0 counts as none, and 4711 is not in
    // the list, so both fall through to S5.
    for (Case c : {Case{"last login first", {1002, 1004}, 1003, 0, false, "S2"},
                   Case{"stored server next", {}, 1003, 1001, false, "S3"},
                   Case{"nostalgic edition reads its own key", {}, 1003, 1001, true, "S1"},
                   Case{"else the newest open server", {}, 0, 0, false, "S5"},
                   Case{"an unknown last server is skipped", {4711}, 0, 0, false, "S5"}}) {
        host = RecordingHost();
        host.servers = Servers(1, 5);
        host.login.recents = c.recents;
        host.login.isNostalgic = c.nostalgic;
        host.prefs["server_id"] = c.storedServer;
        host.prefs["nostalgic_server_id"] = c.storedNostalgic;
        OpenPanel();
        EXPECT_EQ(Text(panel, "LoginView/ServerButton/Label"), c.shown) << c.what;
        Engine::Object::DestroyImmediate(panel);
    }
}

TEST_F(LoginLoginViewTest, ChosenServerSurvivesOnlyWhileSpecified) {
    host.servers = Servers(1, 5);
    // Index 1 is the second server, S2. The specify flag is what protects this choice: once it is
    // false, UpdateView picks again and lands on the newest, S5.
    host.SetCurrentServer(&host.servers->serVos[1]);
    host.SetServerSpecify(true);
    OpenPanel();
    EXPECT_EQ(Text(panel, "LoginView/ServerButton/Label"), "S2");

    host.SetServerSpecify(false);
    panel->GetComponent<LoginPanelView>()->UpdateView();
    EXPECT_EQ(Text(panel, "LoginView/ServerButton/Label"), "S5");
}

// The link marks the agreement as read and leaves the window to the login service; the
// box stays as it was.
TEST_F(LoginLoginViewTest, AgreementLinkMarksTheAgreementOpenedAndAsksForItsWindow) {
    host.servers = Servers(1, 1);
    OpenPanel();
    Click(panel, "LoginView/AgreementLink");
    EXPECT_EQ(host.prefs["agree_opened"], 1);
    EXPECT_EQ(host.agreementViews, 1);
    EXPECT_TRUE(host.openedMenus.empty());
    // Uses count because operator[] would insert a 0 and hide the difference between a key never
    // written and one written as 0.
    EXPECT_EQ(host.prefs.count("agree_box"), 0u);
}

TEST_F(LoginLoginViewTest, AgreementBoxWritesBothKeysAndChecksTheStore) {
    host.servers = Servers(1, 1);
    OpenPanel();
    TickAgreement(true);
    EXPECT_EQ(host.prefs["agree_box"], 1);
    EXPECT_EQ(host.prefs["agree_version"], 1);
    // Logged returns the number of matching lines, so one tick has to write exactly four here and
    // none about the fallback store.
    EXPECT_EQ(Logged("[Agreement]"), 4);
    EXPECT_EQ(Logged("fallback store"), 0);

    // The cancel signal must bring three things back in step: the stored key, the toggle's value
    // and the visible check mark.
    LoginSignal::cancelLoginCheckBox.Dispatch();
    EXPECT_EQ(host.prefs["agree_box"], 0);
    EXPECT_FALSE(panel->FindChild("LoginView/AgreementToggle")->GetComponent<ViewToggle>()->value());
    EXPECT_FALSE(Shown(panel, "LoginView/AgreementToggle/Checkmark"));
}

TEST_F(LoginLoginViewTest, DevModeTakesTheUserIdFromTheInput) {
    host.dev = true;
    host.servers = Servers(1, 2);
    host.stringPrefs["user_id"] = "stored-user";
    OpenPanel();
    ASSERT_TRUE(Shown(panel, "LoginView/NameInput"));
    // In dev mode the input starts with the stored user_id.
    EXPECT_EQ(Input(panel, "LoginView/NameInput")->value(), "stored-user");
    Click(panel, "LoginView/SwitchButton");
    EXPECT_EQ(host.events, (std::vector<int>{4}));
}

TEST_F(LoginLoginViewTest, EditionCellsSwitchToTheEditionTheyShow) {
    struct Case {
        const char* cell;
        bool nostalgicRuns;
        const char* editionName;
        const char* switchedTo;
    };
    host.servers = Servers(1, 1);
    OpenPanel();
    // Each cell is tried while the other edition runs, so the click is a real change. The panel
    // stays open across both rounds, which is why the host's records are cleared by hand.
    for (Case c :
         {Case{"NewCell", true, "<899>", "built-in"}, Case{"OldCell", false, "<900>", "nostalgic"}}) {
        host.switches.clear();
        host.confirms.clear();
        host.quits = 0;
        host.login.isNostalgic = c.nostalgicRuns;
        LoginSignal::showSwitchGameViewSignal.Dispatch();
        Frame();
        ASSERT_TRUE(Shown(panel, "SwitchGameView")) << c.cell;
        Click(panel, std::string("SwitchGameView/") + c.cell);
        ASSERT_EQ(host.confirms.size(), 1u) << c.cell;
        EXPECT_EQ(host.confirms[0], (std::pair<int, std::string>{2581, c.editionName})) << c.cell;
        EXPECT_TRUE(host.switches.empty()) << "nothing switches before the player confirms";
        // Plays the player's yes. The switch and the quit must both wait for it, and each happens
        // once.
        host.pendingConfirm();
        EXPECT_EQ(host.switches, (std::vector<std::string>{c.switchedTo})) << c.cell;
        EXPECT_EQ(host.quits, 1) << c.cell;
        EXPECT_FALSE(Shown(panel, "SwitchGameView")) << c.cell;
    }
}

TEST_F(LoginLoginViewTest, RunningEditionCellIsMarkedChosen) {
    host.servers = Servers(1, 1);
    host.login.isNostalgic = true;
    OpenPanel();
    LoginSignal::showSwitchGameViewSignal.Dispatch();
    auto* view = panel->FindChild("SwitchGameView")->GetComponent<LoginSwitchGameView>();
    EXPECT_FALSE(view->NewCell()->Chosen());
    EXPECT_TRUE(view->OldCell()->Chosen());
    // The chosen cell swaps its m_Select object for m_Selected, and the other cell keeps m_Select.
    EXPECT_TRUE(Shown(panel, "SwitchGameView/OldCell/m_Selected"));
    EXPECT_FALSE(Shown(panel, "SwitchGameView/OldCell/m_Select"));
    EXPECT_TRUE(Shown(panel, "SwitchGameView/NewCell/m_Select"));
}

TEST_F(LoginLoginViewTest, NewDeviceWithGuestLoginChoosesFirst) {
    struct Case {
        const char* what;
        int accountStatus;
        bool expectChoice;
    };
    // Guest login is allowed in both cases, so the account status alone decides. Exactly one of
    // the two views is visible each time.
    for (Case c : {Case{"no account yet", Acc::None, true}, Case{"logged in before", Acc::LoggedIn, false}}) {
        host = RecordingHost();
        host.servers = Servers(1, 1);
        host.guest = true;
        host.login.Current().status = c.accountStatus;
        OpenPanel();
        EXPECT_EQ(Shown(panel, "ChoosePlatformView"), c.expectChoice) << c.what;
        EXPECT_EQ(Shown(panel, "LoginView"), !c.expectChoice) << c.what;
        Engine::Object::DestroyImmediate(panel);
    }
}

TEST_F(LoginLoginViewTest, PanelFollowsTheSignalsThroughExactlyOneMediator) {
    // The signals are static and shared, so listeners are counted against this starting number and
    // not against zero.
    const std::size_t before = LoginSignal::showLoginViewSignal.ListenerCount();
    host.servers = Servers(1, 3);
    OpenPanel();
    EXPECT_EQ(LoginSignal::showLoginViewSignal.ListenerCount(), before + 1) << "the panel's own mediator";

    // A mediator the application context pairs replaces the panel's own.
    {
        // Registering this mediator for the same view must unhook the panel's own, which keeps the
        // count at before + 1. Two listeners would handle each signal twice.
        LoginPanelMediator paired;
        paired.view = panel->GetComponent<LoginPanelView>();
        paired.OnRegister();
        EXPECT_EQ(LoginSignal::showLoginViewSignal.ListenerCount(), before + 1);
        LoginSignal::showServerListViewSignal.Dispatch();
        EXPECT_TRUE(Shown(panel, "ServerListView"));
        EXPECT_FALSE(Shown(panel, "LoginView"));
    }
    // The paired mediator stops listening when its scope ends, and the panel's own does not come
    // back.
    EXPECT_EQ(LoginSignal::showLoginViewSignal.ListenerCount(), before);
    Engine::Object::DestroyImmediate(panel);
    EXPECT_EQ(LoginSignal::showLoginViewSignal.ListenerCount(), before);
}

TEST_F(LoginLoginViewTest, EditionButtonNeedsTheSwitchOnAndANostalgicChannel) {
    struct Case {
        const char* constant;
        bool channel, shown;
    };
    // The button needs both conditions, the constant at 1 and a nostalgic channel. A null constant
    // is left out of the host's table and must count as off.
    for (Case c : {Case{"1", true, true}, Case{"1", false, false}, Case{"0", true, false},
                   Case{nullptr, true, false}}) {
        host = RecordingHost();
        host.servers = Servers(1, 1);
        if (c.constant) host.constants[LoginLoginView::kEditionConst] = c.constant;
        host.nostalgicChannel = c.channel;
        OpenPanel();
        EXPECT_EQ(Shown(panel, "LoginView/EditionButton"), c.shown)
            << (c.constant ? c.constant : "none") << c.channel;
        Engine::Object::DestroyImmediate(panel);
    }
}

TEST_F(LoginLoginViewTest, GuestChoiceRaisesGuestLoginOutsideDevMode) {
    for (bool dev : {false, true}) {
        host = RecordingHost();
        host.dev = dev;
        OpenPanel();
        // The signal brings up the choice although this host has no servers and no guest flag set.
        LoginSignal::showChoosePlatformViewSignal.Dispatch();
        Frame();
        ASSERT_TRUE(Shown(panel, "ChoosePlatformView")) << dev;
        EXPECT_FALSE(Shown(panel, "LoginView")) << dev;
        Click(panel, "ChoosePlatformView/GuestButton");
        Click(panel, "ChoosePlatformView/PlatformButton");
        // The guest button raises 11, or 10 in dev mode, and the platform button raises 10 either
        // way. Both clicks reach the same view, so the first does not disable the second.
        EXPECT_EQ(host.events, (std::vector<int>{dev ? 10 : 11, 10})) << dev;
        Engine::Object::DestroyImmediate(panel);
    }
}

} // namespace
} // namespace Vek::Core::Testing
