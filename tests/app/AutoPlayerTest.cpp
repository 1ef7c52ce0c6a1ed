// The player of the command line: the login press and the lord's name.

#include "AutoPlayer.h"
#include "FlowWatch.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInput.h"
#include "flow/FlowStates.h"
#include "loginview/ViewToggle.h"

#include <gtest/gtest.h>

namespace Vek::App {
namespace {

// Drives the automatic player with times passed to Step, so no real waiting happens. The flow
// watch learns the current state from log lines, the scene holds hand-made windows, and counters
// on the buttons record the presses. Each test sets up a window, steps the player past its waiting
// time, and then checks that further steps do not repeat the action.
class AutoPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Core::RegisterFlowStates(); }

    // Builds the log line of a state change; Enter("LoginViewState") ends in "Vek.Core.Before ->
    // Vek.Core.LoginViewState".
    void Enter(const char* to) {
        flow.OnLogLine(std::string("================>Vek.Core.Before -> Vek.Core.") + to);
    }
    // The handler keeps a reference to clicks, so the counter must live as long as the button can
    // be pressed.
    Engine::GameObject* Button(Engine::GameObject* parent, const char* name, int& clicks) {
        Engine::GameObject* button = Engine::GameObject::Create(name, parent);
        Engine::UIEventListener::Get(button)->onClick = {[&clicks](Engine::GameObject*) { ++clicks; }};
        return button;
    }

    FlowWatch flow{nullptr};
    Engine::Scene scene;
};

TEST_F(AutoPlayerTest, PressesLoginOncePerLoginViewAfterLookingAndTicksTheAgreementFirst) {
    Engine::GameObject* view = Engine::GameObject::Create("LoginView");
    int logins = 0;
    Button(view, "LoginButton", logins);
    auto* agreement = Engine::GameObject::Create("AgreementToggle", view)->AddComponent<Core::ViewToggle>();
    bool agreedBeforeLogin = false;
    // Replaces the counting handler set by Button, since the box has to be read at the moment of
    // the press; reading it afterwards would not prove the order.
    Engine::UIEventListener::Get(view->FindChild("LoginButton"))->onClick = {
        [&](Engine::GameObject*) { ++logins, agreedBeforeLogin = agreement->value(); }};

    AutoPlayer player(flow, {.pressLogin = true});
    Enter("LoginViewState");
    // The first step in the state starts the wait, which is why the later times count from zero.
    player.Step(0.0);
    player.Step(AutoPlayer::kLookSeconds / 2);
    EXPECT_EQ(logins, 0) << "the window is looked at first";
    player.Step(AutoPlayer::kLookSeconds);
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(agreedBeforeLogin) << "the agreement box is ticked before the press";
    player.Step(5.0);
    EXPECT_EQ(logins, 1) << "one press per entry";

    // Passing through another state ends the first entry, so the wait starts again at 6.1.
    Enter("PlatformLoginState");
    player.Step(6.0);
    Enter("LoginView2State");
    player.Step(6.1);
    EXPECT_EQ(logins, 1) << "a login view entered anew is looked at afresh, though its button stayed";
    player.Step(6.1 + AutoPlayer::kLookSeconds);
    EXPECT_EQ(logins, 2) << "the second login view is pressed too";
    EXPECT_TRUE(agreement->value()) << "a ticked box is not unticked";
}

TEST_F(AutoPlayerTest, NamesTheLordOnceEachTimeTheRoleWindowAppears) {
    Engine::GameObject* window = Engine::GameObject::Create("CreateRoleView");
    auto* input = Engine::GameObject::Create("NameInput", window)->AddComponent<Engine::UIInput>();
    input->value("Random Name");
    int creates = 0;
    Button(window, "CreateButton", creates);

    AutoPlayer player(flow, {.roleName = "Guan Yu"});
    player.Step(0.0);
    player.Step(1.0);
    EXPECT_EQ(input->value(), "Guan Yu");
    EXPECT_EQ(creates, 1);
    player.Step(2.0);
    EXPECT_EQ(creates, 1) << "a refused name is not sent again and again";

    window->SetActive(false);
    // This step lets the player see the window hidden; without it the window would seem never to
    // have gone, and the name would not be sent again.
    player.Step(3.0);
    window->SetActive(true);
    player.Step(3.1);
    player.Step(4.0);
    EXPECT_EQ(creates, 2) << "the window shown again gets the name again";
}

TEST_F(AutoPlayerTest, WithoutAUserOrANameItTouchesNothing) {
    Engine::GameObject* view = Engine::GameObject::Create("LoginView");
    int logins = 0;
    Button(view, "LoginButton", logins);
    // The state and the button are both present, so only the unset pressLogin option holds the
    // press back.
    AutoPlayer player(flow, {});
    Enter("LoginViewState");
    player.Step(0.0);
    player.Step(10.0);
    EXPECT_EQ(logins, 0);
}

} // namespace
} // namespace Vek::App
