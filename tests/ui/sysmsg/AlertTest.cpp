/*
 * Checks two message views: the alert with buttons, which must run its callbacks the right number
 * of times and in order, and the tip panel, which pops up and closes itself. The alert tests share
 * one view built by hand, with callbacks that write to a call list; each Restart replaces the
 * alert before it. The panel tests build their own views and stand in for the tween, calling its
 * finish by hand, so they check the wiring and not the animation. One test goes through the
 * message manager to show that a table row ends up in the same alert view.
 */
#include "SysmsgTestSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/sysmsg/AlertPanelView.h"
#include "ui/sysmsg/AlertWithButtonView.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/sysmsg/SysmsgServices.h"
#include "ui/sysmsg/SysmsgTable.h"

#include <gtest/gtest.h>

namespace Vek::Module::Sysmsg {
namespace {

using Engine::GameObject;

// Wires only the label and the cancel button, the parts these tests look at.
class AlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* object = GameObject::Create("Alert");
        alert = object->AddComponent<AlertWithButtonView>();
        alert->lable = GameObject::Create("lable", object)->AddComponent<Engine::UILabel>();
        alert->cancelButton = GameObject::Create("cancel", object);
    }

    // The entry includes the id passed in, so "a ok 7" proves that the callback got the id given
    // to Restart. The name is copied, as the callback runs after this function has returned.
    std::function<void(int)> Ok(const std::string& name) {
        return [this, name](int id) { calls.push_back(name + " ok " + std::to_string(id)); };
    }
    std::function<void()> Closed(const std::string& name) {
        return [this, name] { calls.push_back(name + " close"); };
    }
    bool Shown() const { return alert->GetGameObject()->ActiveSelf(); }

    // A member, so the scene exists before SetUp creates the first object in it.
    Testing::SceneFixture scene;
    AlertWithButtonView* alert = nullptr;
    std::vector<std::string> calls;
};

TEST_F(AlertTest, TouchOutsideActsByCancelButton) {
    // The last two arguments are whether to show the cancel button and whether a replaced alert
    // still runs its callbacks.
    alert->Restart("no cancel", Ok("a"), Closed("a"), 7, false, false);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(alert->cancelButton->ActiveSelf());
    EXPECT_EQ(alert->lable->text(), "no cancel");
    // Without a cancel button there is nothing to decline, so an outside touch counts as OK: the
    // ok callback runs first, then close.
    alert->ClickOther();
    EXPECT_EQ(calls, (std::vector<std::string>{"a ok 7", "a close"}));
    EXPECT_FALSE(Shown());

    calls.clear();
    alert->Restart("with cancel", Ok("b"), Closed("b"), 8, true, false);
    EXPECT_TRUE(alert->cancelButton->ActiveSelf());
    // With a cancel button the same touch means "no", so only the close callback runs.
    alert->ClickOther();
    EXPECT_EQ(calls, (std::vector<std::string>{"b close"}));

    calls.clear();
    alert->Restart("ok", Ok("c"), Closed("c"), 9, true, false);
    alert->OnClickButton();
    alert->Close(); // already closed: nothing runs twice
    EXPECT_EQ(calls, (std::vector<std::string>{"c ok 9", "c close"}));
}

// The force flag that counts is the one stored with the alert being replaced, not the one passed
// with its replacement.
TEST_F(AlertTest, ReplacingAnAlertRunsItsCallbacksOnlyWhenForced) {
    struct Case {
        bool force;
        std::vector<std::string> beforeSecond;
    };
    const Case cases[] = {
        {true, {"first ok 1", "first close"}},
        {false, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        alert->Restart("first", Ok("first"), Closed("first"), 1, false, c.force);
        // This overload takes no close callback, so confirming adds only "second ok 2". For the
        // forced case, the first alert's two entries must already be there before any click.
        alert->Restart("second", Ok("second"), 2, false, false);
        EXPECT_EQ(calls, c.beforeSecond) << c.force;
        // Each Restart overwrites the flag; a leftover true would force the second alert's
        // callbacks on the next replacement.
        EXPECT_FALSE(alert->forceExec());
        alert->OnClickButton();
        auto expected = c.beforeSecond;
        expected.push_back("second ok 2");
        EXPECT_EQ(calls, expected) << c.force; // the first alert's callbacks never run again
    }
}

TEST_F(AlertTest, AlertRowsReachTheSharedAlert) {
    SysmsgTable table;
    table.LoadLines("50\tx\t0\tsure?\t2\n");
    SysmsgManager manager;
    manager.tableSource = [&] { return &table; };
    // Hidden first, so that Shown() below can only be true because the row opened the alert.
    alert->GetGameObject()->SetActive(false);
    SysmsgManager::BindCommand(MakeSysmsgServices(
        manager, alert, nullptr, [] { return 1; }, nullptr));
    SysmsgManager::Execute(50, Ok("row"));
    // The command is bound statically and the table and manager are locals, so it is unbound
    // before they go away. The open alert keeps its own callback and can still be confirmed
    // afterwards.
    SysmsgManager::UnbindCommand();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(alert->lable->text(), "sure?");
    EXPECT_TRUE(alert->cancelButton->ActiveSelf());
    EXPECT_FALSE(alert->forceExec());
    alert->OnClickButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"row ok 50"}));
}

TEST_F(AlertTest, OneLineTextIsCentred) {
    // 30 is the last height treated as one line; 31 already counts as more and is aligned left.
    for (auto [height, alignment] :
         {std::pair{30, Engine::UILabel::Alignment::Center}, {31, Engine::UILabel::Alignment::Left}}) {
        // Keeps the height set on the next line from following the text, since the height is what
        // decides the alignment.
        alert->lable->overflowMethod = Engine::UILabel::Overflow::ShrinkContent;
        alert->lable->height(height);
        alert->Restart("x", nullptr, 1, false, false);
        EXPECT_EQ(alert->lable->alignment, alignment) << height;
    }
}

TEST(AlertPanelViewTest, BackgroundFitsTheText) {
    struct Case {
        int natural, wrap, width;
    };
    // The width is the text width, capped at the wrap width, plus 40, and at least 238. So 197
    // gives 237 and is raised to 238, 198 fits exactly, 199 gives 239, and 600 is capped at 400
    // and gives 440.
    const Case cases[] = {{150, 400, 238}, {197, 400, 238}, {198, 400, 238},
                          {199, 400, 239}, {600, 400, 440}, {300, 400, 340}};
    for (const Case& c : cases)
        EXPECT_EQ(AlertPanelView::BackgroundWidth(c.natural, c.wrap), c.width) << c.natural;
}

TEST(AlertPanelViewTest, RestartPlaysTheErrorSoundAndPopsUp) {
    Testing::SceneFixture scene;
    GameObject* window = GameObject::Create("AlertPanel");
    auto* view = window->AddComponent<AlertPanelView>();
    view->lable = GameObject::Create("lable", window)->AddComponent<Engine::UILabel>();
    view->tempLable = GameObject::Create("temp", window)->AddComponent<Engine::UILabel>();
    // This label is not wrapped, so its width is the natural width of the text; the visible label
    // supplies the wrap width.
    view->tempLable->overflowMethod = Engine::UILabel::Overflow::ResizeFreely;
    view->lableBackground = GameObject::Create("bg", window)->AddComponent<Engine::UISprite>();
    GameObject* target = GameObject::Create("pop", window);
    target->SetActive(false);
    view->tweenerTarget = target->AddComponent<Engine::UIWidget>();
    std::vector<std::string> events;
    // A static hook that captures the local events list, so it must be reset before the test ends.
    AlertPanelView::playSound = [&](const std::string& name) { events.push_back("sound " + name); };
    // Replaces the real animation, which is why the finish has to be called by hand below.
    view->playTween = [&] { events.push_back("tween"); };
    view->OnHide.Add([&] { events.push_back("hide"); });

    scene.Pass(1.0); // windows ignore a close within their debounce time after start
    view->Restart("careful");
    EXPECT_EQ(view->lable->text(), "careful");
    EXPECT_EQ(view->tempLable->text(), "careful");
    EXPECT_EQ(view->lableBackground->width(),
              AlertPanelView::BackgroundWidth(view->tempLable->width(), view->lable->width()));
    EXPECT_TRUE(target->ActiveSelf());
    // Restart activates the target and sets its scale to 0, the point from which the pop-up grows.
    EXPECT_EQ(target->LocalScale().x, 0.f);
    view->onTweenFinish();
    EXPECT_EQ(events, (std::vector<std::string>{"sound audio_common_ui_error", "tween", "hide"}));
    AlertPanelView::playSound = nullptr;
}

// The tip is made when the first warning comes and its pop-up lasts less than a tap's
// close debounce: it still closes itself.
TEST(AlertPanelViewTest, TheFirstTipClosesItselfRightAfterItIsMade) {
    Testing::SceneFixture scene;
    GameObject* window = GameObject::Create("AlertPanel");
    auto* view = window->AddComponent<AlertPanelView>();
    // Labels, background and tween target stay unset here, so Restart also has to cope without
    // them.
    view->playTween = [] {};
    int hidden = 0;
    view->OnHide.Add([&] { ++hidden; });
    view->Restart("first");
    // 0.2 s after creation a tap would still be ignored, so the tween's finish must close the tip
    // without going through that wait.
    scene.Pass(0.2);
    view->onTweenFinish();
    EXPECT_EQ(hidden, 1);
}

TEST(AlertPanelViewTest, TemplateTweenGroupClosesTheTipOncePerPopUp) {
    Testing::SceneFixture scene;
    GameObject* window = GameObject::Create("AlertPanel");
    auto* view = window->AddComponent<AlertPanelView>();
    GameObject* target = GameObject::Create("pop", window);
    view->tweenerTarget = target->AddComponent<Engine::UIWidget>();
    // No playTween is set in this test, so the view has to find and use the tween group on its
    // target.
    auto* group = target->AddComponent<Engine::UIPlayTween>();
    int hidden = 0;
    view->OnHide.Add([&] { ++hidden; });

    scene.Pass(1.0);
    view->Restart("first");
    view->Restart("second"); // a second warning restarts the same pop-up
    EXPECT_TRUE(group->resetOnPlay);
    ASSERT_EQ(group->onFinished.size(), 1u); // hooked once
    // Runs the hook as the group would at the end of its tween, without waiting for an animation.
    Engine::ExecuteAll(group->onFinished);
    Engine::ExecuteAll(group->onFinished); // a stray finish after the close does nothing
    EXPECT_EQ(hidden, 1);
}

} // namespace
} // namespace Vek::Module::Sysmsg
