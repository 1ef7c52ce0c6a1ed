// The rob, invitations and replays windows as the shipped templates build them: the
// challenge only against another faction and only with the stamina it costs, at most
// twenty invitations a tab, the newest first, and the unread marks cleared on every
// opening of the kept windows.

#include "tests/pvp/siege/model/SiegeTestKit.h"

#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "proto/C_Siege_Rob_0x921.h"
#include "proto/S_Siege_InviteRes_0x923.h"
#include "pvp/siege/model/SiegeSignal.h"
#include "pvp/siege/view/SiegeInvitePanelView.h"
#include "pvp/siege/view/SiegePlayTipPanelView.h"
#include "pvp/siege/view/SiegeReplayPanelView.h"
#include "pvp/siege/view/SiegeViewKit.h"
#include "pvp/siege/view/SiegeWindows.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/framework/Window.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Drives the shipped rob, invitations and replays windows against the recorded service of the
// siege fixture. A test puts state into the model or feeds a server reply to the service, opens a
// window by name and clicks it by path, then reads the visible objects, the messages, the closed
// menus and the requests sent. The view ports are process-wide, so SetUp points them at the
// fixture's lists and TearDown replaces them before the fixture goes. Template components are
// registered before a window is instantiated.
class SiegeDialogsTest : public SiegeFixture {
protected:
    void SetUp() override {
        SiegeFixture::SetUp();
        RegisterSiegeTemplateComponents();
        scene.MakeActive();
        SiegeViewPorts& ports = SiegeViewPorts::Current();
        ports.showSysmsg = [this](int id) { messages.push_back(id); };
        ports.closeMenu = [this](int menu) { closed.push_back(menu); };
        // The aliasing constructor hands out a pointer to the account inside the user while
        // sharing ownership of the whole user.
        ports.ownPlayer = [this] { return std::shared_ptr<CommonUI::CommonPlayer>(user, &user->Account); };
    }
    void TearDown() override {
        // The installed lambdas capture this fixture, so they must not outlive it.
        SiegeViewPorts::Current() = SiegeViewPorts{};
        SiegeFixture::TearDown();
    }
    static Engine::GameObject* Open(const std::string& name) {
        return Vek::Testing::InstantiateShippedWindow(name);
    }
    static void Click(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* target = root->FindChild(path);
        // A failed assertion here leaves only this helper, not the calling test; it also spares
        // the null target from being clicked.
        ASSERT_NE(target, nullptr) << path;
        Engine::UIEventListener::Get(target)->onClick(target);
    }
    static bool Shown(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* object = root->FindChild(path);
        // A missing object counts as hidden, so a false result does not prove that the path
        // exists.
        return object && object->ActiveSelf();
    }
    void Target(std::uint32_t faction) {
        auto target = std::make_shared<CommonUI::CommonPlayer>();
        target->name = "Rival";
        target->faction = faction;
        service.Model().siegeTipVO.playerInfo = target;
    }

    Engine::Scene scene;
    std::vector<int> closed;
};

TEST_F(SiegeDialogsTest, TheChallengeNeedsAnotherFactionAndTheStaminaItCosts) {
    Engine::GameObject* root = Open("SiegeTip");
    ASSERT_NE(root, nullptr);
    auto* view = root->GetComponent<SiegePlayTipPanelView>();
    ASSERT_NE(view, nullptr);
    Target(user->Account.faction);
    view->SetGrowup(3, 7, 1);
    EXPECT_FALSE(Shown(root, "challegeBtn")) << "the player's own faction";
    Target(2);
    // The button is decided inside SetGrowup, so the call is repeated after the target's faction
    // changes.
    view->SetGrowup(3, 7, 1);
    EXPECT_TRUE(Shown(root, "challegeBtn"));
    service.Model().cityVO.stamina = 4;
    Click(root, "challegeBtn");
    // One point short of the cost of 5: the press shows message 480 and sends no request.
    EXPECT_EQ(messages, (std::vector<int>{480}));
    EXPECT_TRUE(Sent().empty());
    service.Model().cityVO.stamina = 5;
    Click(root, "challegeBtn");
    ASSERT_EQ(Sent(), (std::vector<int>{0x921})) << "stamina equal to the cost robs";
    // SetGrowup took position 3, city number 7 and city id 1, so the request carries 0x00070301.
    EXPECT_EQ(PB::DecodeAs<PB::C_Siege_Rob_0x921>(LastFrame().body)->id, PlotId(1, 3, 7));
    EXPECT_EQ(closed, (std::vector<int>{SiegePlayTipPanelView::kMenuId}));
    Engine::Object::DestroyImmediate(root);
}

TEST_F(SiegeDialogsTest, ATabShowsItsNewestTwentyInvitations) {
    // Twenty-five replies overfill the tab by five. They arrive oldest first, so number 25 has to
    // end up in cell 0 and numbers 1 to 5 drop out.
    for (std::uint32_t number = 1; number <= 25; ++number) {
        PB::S_Siege_InviteRes_0x923 reply;
        reply.result = 0;
        reply.type = 0;
        reply.name = "S1%Inviter" + std::to_string(number);
        // City id 1 in the low half and the running number in the high half give each invitation a
        // siege id of its own.
        reply.siegeId = 1 | number << 16;
        service.inviteRes(reply);
    }
    Engine::GameObject* root = Open("SiegeInvite");
    ASSERT_NE(root, nullptr);
    auto* view = root->GetComponent<SiegeInvitePanelView>();
    ASSERT_NE(view, nullptr);
    view->OnToggleHandler(0);
    for (int cell = 0; cell < SiegeInvitePanelView::kCells; ++cell)
        EXPECT_TRUE(Shown(root, "cellContainer/cell" + std::to_string(cell))) << cell;
    auto* first = root->GetComponentAt<Engine::UILabel>("cellContainer/cell0/name_label");
    ASSERT_NE(first, nullptr);
    // The percent sign between server and name is shown as a dot.
    EXPECT_EQ(first->text(), "S1.Inviter25");
    // All replies had type 0, so the second tab has to hide the cells that the first one filled.
    view->OnToggleHandler(1);
    EXPECT_FALSE(Shown(root, "cellContainer/cell0")) << "no guild invitation";
    Engine::Object::DestroyImmediate(root);
}

// The windows are kept when closed: each later opening with unread items clears the mark
// again (on the server too) and comes back on the first tab.
struct MarkCase {
    // One kept window with its unread mark: the request that clears it on the server, how to set
    // and read it in the model, and the signal raised on the change. The function pointers take
    // lambdas without captures.
    const char* window;
    int request;
    void (*mark)(SiegeModel&);
    bool (*marked)(const SiegeModel&);
    Engine::Signal<>* signal;
};

class SiegeMarkTest : public SiegeDialogsTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(SiegeMarkTest, EveryOpeningWithTheMarkOnClearsItAndShowsTheFirstTab) {
    const MarkCase& c = GetParam();
    const auto clock = Engine::Time::UseVirtualClock();
    int raised = 0;
    // Listening starts before the first opening, so the later count of one also shows that an
    // opening with the mark off raises nothing.
    Engine::Subscription heard(c.signal, c.signal->AddListener([&raised] { ++raised; }));
    Engine::GameObject* root = Open(c.window);
    ASSERT_NE(root, nullptr);
    auto* window = root->GetComponent<UI::Window>();
    ASSERT_NE(window, nullptr);
    window->Show();
    scene.RunFrames(*clock, 2, 0.1);
    EXPECT_TRUE(Sent().empty()) << "an opening with the mark off sends nothing";
    // Leaves the window on the second tab; otherwise the check for the first tab would pass
    // without any reset.
    Click(root, "tabList/tab1");
    // Hides the window without destroying it, so the next Show is a reopening of the same object.
    root->SetActive(false);
    c.mark(service.Model());
    window->Show();
    scene.RunFrames(*clock, 2, 0.1);
    EXPECT_EQ(Sent(), (std::vector<int>{c.request}));
    EXPECT_FALSE(c.marked(service.Model()));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Shown(root, "tabList/tab0/selected"));
    EXPECT_FALSE(Shown(root, "tabList/tab1/selected"));
    // The listener refers to a local counter while the signal lives on after the test.
    heard.Remove();
    Engine::Object::DestroyImmediate(root);
}

// The last argument names each case after its window, which works because googletest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    KeptWindows, SiegeMarkTest,
    ::testing::Values(MarkCase{"SiegeInvite", 0x933, [](SiegeModel& m) { m.inviteRedState = 1; },
                               [](const SiegeModel& m) { return m.inviteRedState != 0; },
                               &SiegeSignal::inviteRedSignal},
                      MarkCase{"SiegeReplay", 0x930, [](SiegeModel& m) { m.replayState = 1; },
                               [](const SiegeModel& m) { return m.replayState != 0; },
                               &SiegeSignal::replaySignal}),
    [](const ::testing::TestParamInfo<MarkCase>& named) { return std::string(named.param.window); });

} // namespace
} // namespace Vek::Module::NationWar::Testing
