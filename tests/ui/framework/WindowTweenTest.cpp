/*
 * Checks when a window's open and close tweens start, where they put the containers and that each
 * finish is reported once. One frame serves the open request, the next starts the component and
 * with it the tween, and each later frame moves it by 1/60 s; hence the many Frame(2) calls before
 * the first position check. The expected values come from the leg lengths and durations written in
 * the checks. The last test leaves the menus aside and replays a widget's own tweens through a
 * click message.
 */
#include "UiTestFixture.h"

namespace Vek::Module::UI::Testing {
namespace {

class WindowTween : public UiFixture {
protected:
    // Runs during SetUp, so the templates carry these tweens before the test body starts. The base
    // call keeps the special cases for 80, 81 and 83.
    TemplateSpec SpecFor(std::int32_t menuId) override {
        TemplateSpec spec = UiFixture::SpecFor(menuId);
        if (menuId == 40) {
            spec.tweenKind = 1;
            spec.containers = 3;
        }
        if (menuId == 41) spec.tweenKind = 2;
        return spec;
    }
    MenuTween* TweenOf(int id) { return Win(id)->MTween(); }
    Engine::GameObject* Container(int id, int i) {
        return Win(id)->GetGameObject()->FindChild("container" + std::to_string(i));
    }
    // Compares whole event names and counts from the last Events().clear(), or from SetUp if there
    // was none.
    int Count(int id, const std::string& what) {
        std::vector<std::string> e = EventsOf(id);
        return static_cast<int>(std::count(e.begin(), e.end(), what));
    }
};

TEST_F(WindowTween, ScaleOpenFinishesOnceAtTheEndOfTheLastContainer) {
    menus->OpenMenu(40);
    Frame(2); // served, then started: the open tween starts at scale 0.4
    EXPECT_FLOAT_EQ(Container(40, 2)->LocalScale().x, 0.4f);
    Frame();
    // The first leg runs from 0.4 to 1.1 in 0.2 s, so one frame adds 0.7 / 12 and gives about
    // 0.458.
    EXPECT_FLOAT_EQ(Container(40, 2)->LocalScale().x, 0.4f + 0.7f * (1.f / 60.f) / 0.2f);
    Seconds(0.2);
    // 13 frames into the tween, container 0 is around its 1.1 peak and still has to settle back to
    // 1, so no finish may be reported yet.
    EXPECT_EQ(Count(40, "menuOpenFinishSignal"), 0);
    EXPECT_NEAR(Container(40, 0)->LocalScale().x, 1.1f, 0.05f);
    Seconds(0.15);
    // Three containers animate, yet the window reports a single finish.
    EXPECT_EQ(Count(40, "menuOpenFinishSignal"), 1);
    EXPECT_EQ(Count(40, "OnOpenFinish"), 1);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Container(40, i)->LocalScale().x, 1.f);
    EXPECT_TRUE(Win(40)->IsHadOpenFinished());
}

TEST_F(WindowTween, UnanimatedOpenFinishesInsideTheShowCall) {
    GameObject* t = templates.templates["popA"].Get();
    // Set on the template before the first open, so the window made from it starts with the flag
    // off.
    t->GetComponent<MenuTween>()->isPlayOpenTween = false;
    menus->OpenMenu(40);
    Frame(2);
    EXPECT_EQ(Count(40, "menuOpenFinishSignal"), 1);
    EXPECT_FLOAT_EQ(Container(40, 1)->LocalScale().x, 1.f);
}

TEST_F(WindowTween, SecondOpenWhileOpeningIsRefused) {
    menus->OpenMenu(40);
    Frame(2);
    // A second request in mid-tween is logged and dropped; the running tween goes on and still
    // finishes exactly once.
    TweenOf(40)->PlayOpenTween();
    EXPECT_TRUE(Logged("MenuTween PlayTween the before opentween is not finish"));
    Seconds(0.5);
    EXPECT_EQ(Count(40, "menuOpenFinishSignal"), 1);
}

TEST_F(WindowTween, SlideRestsOnTheLeftEdgeAndStartsOutside) {
    menus->OpenMenu(41);
    Frame(2); // started: the slide begins at the off position
    // 300 wide on a 1136 view: rest -418, off -718.
    EXPECT_FLOAT_EQ(Container(41, 0)->LocalPosition().x, -718.f);
    Frame();
    // The first leg overshoots the rest position by 10, from -718 to -408 in 0.3 s. One frame
    // covers 310 / 18, about 17.2, which gives about -700.8.
    EXPECT_NEAR(Container(41, 0)->LocalPosition().x, -718.f + 310.f * (1.f / 60.f) / 0.3f,
                1e-3); // towards rest + 10
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Container(41, 0)->LocalPosition().x, -418.f);
    Events().clear();
    menus->CloseMenu(41);
    EXPECT_TRUE(Visible(41)); // the close tween runs first
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Container(41, 0)->LocalPosition().x, -718.f);
    // The same order as for popup 43, which closes without a tween; the animation delays the end
    // of the close but does not reorder it.
    EXPECT_EQ(EventsOf(41),
              (std::vector<std::string>{"ResetData", "OnDeferHide", "OnCloseFinish", "menuCloseFinishSignal",
                                        "menuCloseSignal", "RemoveListener"}));
    EXPECT_FALSE(Visible(41));
}

TEST_F(WindowTween, ReopenAfterAForcedCloseSkipsTheOpenTween) {
    menus->OpenMenu(40);
    Frame(2);
    Seconds(0.5);
    OpenNow(41); // same show number: 40 closes as a forced close (no close tween)
    EXPECT_FALSE(Visible(40));
    Events().clear();
    menus->OpenMenu(40);
    // One frame is enough because the window has already started once; if the open tween played,
    // the finish would come many frames later.
    Frame();
    EXPECT_EQ(Count(40, "menuOpenFinishSignal"), 1); // at once, inside the show
}

TEST_F(WindowTween, FadeSetsAlphaOfEveryContainer) {
    menus->OpenMenu(83);
    // Served, started, then one frame of fading, so alpha is caught between its start and 1.
    Frame(3);
    auto* w = Container(83, 0)->GetComponent<Engine::UIWidget>();
    EXPECT_GT(w->alpha(), 0.5f);
    EXPECT_LT(w->alpha(), 1.f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(w->alpha(), 1.f);
}

// Tweens that could never finish count as no tween, so closes still complete.
TEST_F(WindowTween, TweensThatCannotAnimateFinishAtOnce) {
    progress.logined = false;
    // Menu 80 has a kind that cannot be played and menu 81 has no containers; waiting for either
    // tween would leave the window open for good.
    for (int id : {80, 81}) {
        SCOPED_TRACE(id);
        menus->OpenMenu(id);
        Frame(2);
        EXPECT_EQ(Count(id, "menuOpenFinishSignal"), 1);
        menus->CloseMenu(id);
        Frame();
        EXPECT_EQ(Count(id, "menuCloseSignal"), 1);
        EXPECT_EQ(Win(id), nullptr); // InitiativeDestroy: gone
    }
    EXPECT_TRUE(Logged("has nothing to animate"));
}

TEST_F(WindowTween, UnknownDestroyTypeDeactivatesAndLogs) {
    progress.logined = false;
    OpenNow(82);
    menus->CloseMenu(82);
    Frame();
    ASSERT_NE(Win(82), nullptr);
    EXPECT_FALSE(Visible(82));
    EXPECT_TRUE(Logged("Menu 82 has an unknown destroyType 7; the window is deactivated"));
    menus->OpenMenu(82); // kept: shown again without a load
    Frame();
    EXPECT_TRUE(Visible(82));
    // The count covers both opens, so 1 proves that the second one reused the kept window.
    EXPECT_EQ(templates.loads, 1);
}

} // namespace
} // namespace Vek::Module::UI::Testing

namespace Vek::Module::UI::Testing {
namespace {

TEST_F(WindowTween, ClickReplaysAWidgetsOwnTweens) {
    GameObject* button = GameObject::Create("button", root);
    // Built while inactive, so the replay component first wakes with its widget set and the scale
    // tween in place.
    button->SetActive(false);
    auto* widget = button->AddComponent<Engine::UIWidget>();
    auto* scale = button->AddComponent<Engine::TweenScale>();
    scale->from = {0.5f, 0.5f, 0.5f};
    // A group other than 0, so the check below shows that the component moved the tween there.
    scale->tweenGroup = 3;
    scale->duration = 0.1f;
    auto* replay = button->AddComponent<UI_PlayTweenForMenu>();
    replay->widget = widget;
    button->SetActive(true); // created: its tweens wait, in group 0
    EXPECT_FALSE(scale->Enabled());
    EXPECT_EQ(scale->tweenGroup, 0);
    button->SendMessage("OnClick");
    auto* controller = button->GetComponent<Engine::UIPlayTween>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->onFinished.size(), 1u);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 0.5f); // reset to its start
    // Twice the 0.1 s duration, so the tween has ended and its finish hook has run.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1.f);
    EXPECT_TRUE(controller->onFinished.empty()); // the finish hook took itself off
}

} // namespace
} // namespace Vek::Module::UI::Testing
