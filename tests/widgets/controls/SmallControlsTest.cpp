/*
 * Drives five kinds of small control through simulated frames: layered progress bars, a press and
 * long-press handler, a swipe trigger, a rolling number, and a popup that brings objects in one
 * after another. The tests build the components under the scene root, feed them values or press
 * and drag input, and then read the widgets or the callbacks recorded along the way. Where time
 * matters, Frames advances it, so the frame counts and step lengths are part of what is being
 * checked.
 */
#include "ListTestScene.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "widgets/controls/CountLabelScroller.h"
#include "widgets/controls/MultiTweenProgress.h"
#include "widgets/controls/ObjectPopup.h"
#include "widgets/controls/PressControls.h"

#include <string>
#include <vector>

namespace Vek::Module::Widgets {
namespace {

using Engine::GameObject;

class SmallControlsTest : public Testing::SceneTest {
protected:
    // Creates the bar widgets itself as children of the progress object, which is why callers pass
    // nullptr as the first member of a TweenBar and supply just the speed, the automatic-activity
    // flag and the range type.
    MultiTweenProgress* MakeProgress(std::vector<TweenBar> bars) {
        GameObject* object = GameObject::Create("Progress", root);
        auto* progress = object->AddComponent<MultiTweenProgress>();
        for (std::size_t i = 0; i < bars.size(); ++i)
            bars[i].bar =
                GameObject::Create("Bar" + std::to_string(i), object)->AddComponent<Engine::UIWidget>();
        progress->bars = std::move(bars);
        return progress;
    }
    static bool Shown(const TweenBar& bar) { return bar.bar->GetGameObject()->ActiveSelf(); }
    // The z component of the draw region carries the fill, from 0 to 1 within the current layer,
    // whatever the full value is.
    static float Fill(const TweenBar& bar) { return bar.bar->drawRegion.z; }
};

TEST_F(SmallControlsTest, LayeredBarsHideBelowTheTopLayer) {
    struct Case {
        RangeType second;
        bool firstShown;
        float secondFill;
    };
    // A value of exactly 2 sits on a layer border. Include0 reads it as layer 2 with fill 0, so
    // the first bar at 1.4 (layer 1) lies below and is hidden. Include1 reads it as layer 1 filled
    // to 1, so both bars share a layer and both stay visible.
    for (const Case& c : {Case{RangeType::Include0, false, 0.f}, Case{RangeType::Include1, true, 1.f}}) {
        MultiTweenProgress* progress =
            MakeProgress({{nullptr, 2.f, true, RangeType::Include0}, {nullptr, 2.f, true, c.second}});
        progress->TweenValue(0, 1.4f);
        progress->TweenValue(1, 2.f);
        // At speed 2 the longer tween needs 2.0 / 2 = 1 second, which these frames have to cover
        // before the end state is checked.
        Frames(40);
        EXPECT_FALSE(progress->IsAnimating());
        EXPECT_EQ(Shown(progress->bars[0]), c.firstShown);
        EXPECT_TRUE(Shown(progress->bars[1]));
        EXPECT_FLOAT_EQ(Fill(progress->bars[1]), c.secondFill);
        // An empty bar keeps its object active, but its widget is disabled.
        EXPECT_EQ(progress->bars[1].bar->Enabled(), c.secondFill > 0.f);
        // Hiding a bar does not stop its fill from being updated: 1.4 still ends as 0.4.
        EXPECT_NEAR(Fill(progress->bars[0]), 0.4f, 1e-5f);
    }
}

TEST_F(SmallControlsTest, TweenWrapsTheFillOnEachLayerAndTakesDistanceOverSpeed) {
    MultiTweenProgress* progress = MakeProgress({{nullptr, 1.f, false, RangeType::Include0}});
    progress->SetValue(0, 0.2f);
    progress->TweenValue(0, 2.5f);
    // GetValue answers with the target as soon as the tween starts, while the bar's own `value` is
    // still on its way. The loop below therefore watches `value`.
    EXPECT_FLOAT_EQ(progress->GetValue(0), 2.5f);
    EXPECT_NEAR(progress->GetValueClamp(0), 0.5f, 1e-6f);
    int wraps = 0;
    float lastFill = Fill(progress->bars[0]);
    int frames = 0;
    // The exact float comparison relies on the tween finishing on the target itself; the frame cap
    // keeps a tween that never arrives from hanging the test.
    while (progress->bars[0].value != 2.5f && frames < 1000) {
        Frames(1, 0.01);
        ++frames;
        // The fill drops from near 1 to near 0 when the value crosses 1 and again when it crosses
        // 2, giving two wraps on the way to 2.5.
        wraps += Fill(progress->bars[0]) < lastFill ? 1 : 0;
        lastFill = Fill(progress->bars[0]);
    }
    // The distance is 2.5 - 0.2 = 2.3 at speed 1, so about 230 frames of 0.01 s.
    EXPECT_NEAR(frames * 0.01, 2.3, 0.02);
    EXPECT_EQ(wraps, 2);
}

TEST_F(SmallControlsTest, SettingOneBarReevaluatesEveryAutoBarAndIgnoresBadIndexes) {
    MultiTweenProgress* progress =
        MakeProgress({{nullptr, 0.f, true, RangeType::Include0}, {nullptr, 0.f, true, RangeType::Include0}});
    progress->SetValue(0, 0.5f);
    EXPECT_TRUE(Shown(progress->bars[0]));
    // The second bar moves to layer 1, which hides the first one at 0.5 although the first was not
    // touched.
    progress->SetValue(1, 1.25f);
    EXPECT_FALSE(Shown(progress->bars[0]));
    progress->TweenValue(0, 3.5f); // no speed: jumps, the activity stays
    EXPECT_FALSE(Shown(progress->bars[0]));
    EXPECT_FLOAT_EQ(progress->bars[0].value, 3.5f);
    progress->SetValue(7, 1.f); // ignored: no activity pass either
    EXPECT_EQ(progress->GetValue(7), 0.f);
    EXPECT_FALSE(Shown(progress->bars[0]));
    // Setting the value it already has still runs the activity pass. Now the jump to 3.5 counts:
    // the first bar is in layer 3 and the second, in layer 1, goes dark.
    progress->SetValue(1, 1.25f);
    EXPECT_TRUE(Shown(progress->bars[0]));
    EXPECT_FALSE(Shown(progress->bars[1]));
}

TEST_F(SmallControlsTest, LongPressIsNotAClick) {
    auto* handler = GameObject::Create("Button", root)->AddComponent<LongPressedHandler>();
    std::vector<std::string> calls;
    handler->OnClickHandler = [&] { calls.push_back("click"); };
    handler->OnLongPressHandler = [&] { calls.push_back("long"); };
    handler->OnPressDownHandler = [&] { calls.push_back("down"); };
    handler->OnPressUpHandler = [&] { calls.push_back("up"); };
    Frames(1);

    GameObject* button = handler->GetGameObject();
    button->SendMessage("OnPress", true);
    Frames(6, 0.05); // 0.3 s
    button->SendMessage("OnPress", false);
    // The click message still arrives after a long press, and the handler has to swallow it.
    button->SendMessage("OnClick");
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "long", "up"}));

    calls.clear();
    button->SendMessage("OnPress", true);
    Frames(2, 0.05);
    button->SendMessage("OnPress", false);
    button->SendMessage("OnClick");
    // Waiting 0.5 s after the release shows that a short press leaves no long press pending.
    Frames(10, 0.05);
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(SmallControlsTest, SwipeMustPassTheThreshold) {
    auto* trigger = GameObject::Create("Swipe", root)->AddComponent<DragTrigger>();
    std::vector<std::string> swipes;
    trigger->OnDragLeft.push_back(Engine::EventDelegate([&] { swipes.push_back("left"); }));
    trigger->OnDragRight.push_back(Engine::EventDelegate([&] { swipes.push_back("right"); }));
    struct Case {
        std::vector<float> drags;
        std::vector<std::string> expected;
    };
    // The drags of one press are summed, and the sum must exceed 10 in either direction: exactly
    // 10 does nothing, 6 + 5 = 11 swipes right, and 20 - 15 = 5 falls back under the limit.
    const std::vector<Case> cases{
        {{10.f}, {}},        {{6.f, 5.f}, {"right"}},        {{-10.5f}, {"left"}},
        {{20.f, -15.f}, {}}, {{-4.f, -4.f, -4.f}, {"left"}},
    };
    for (const Case& c : cases) {
        swipes.clear();
        trigger->OnPress(true);
        // The vertical part of 3 is there to show that it does not influence the result.
        for (float d : c.drags) trigger->OnDrag({d, 3.f});
        trigger->OnPress(false);
        EXPECT_EQ(swipes, c.expected);
    }
}

TEST_F(SmallControlsTest, RollingNumberStepsByTheScaledRangeAndStopsOnTheTarget) {
    GameObject* object = GameObject::Create("Number", root);
    auto* label = object->AddComponent<Engine::UILabel>();
    auto* scroller = object->AddComponent<CountLabelScroller>();
    scroller->PlayScroll(0, 1000);
    int last = 0;
    int frames = 0;
    while (scroller->isPlay && frames < 1000) {
        Frames(1);
        ++frames;
        const int now = std::stoi(label->text());
        // The last step may be cut short to land on 1000, so the step size is checked only while
        // the number is still rolling.
        if (scroller->isPlay) {
            EXPECT_GE(now - last, 10);
            EXPECT_LT(now - last, 50);
        }
        last = now;
    }
    EXPECT_EQ(label->text(), "1000");

    scroller->PlayScroll(30, 10); // short and downwards: steps of 1 to 4
    // With a distance of 20 and steps of at least 1, the roll takes at most 20 frames, so 30 are
    // enough.
    Frames(30);
    EXPECT_FALSE(scroller->isPlay);
    EXPECT_EQ(label->text(), "10");
}

TEST_F(SmallControlsTest, PopupFadesObjectsInOneByOneAndCompletesOnce) {
    auto* popup = GameObject::Create("Popup", root)->AddComponent<ObjectPopup>();
    std::vector<GameObject*> items;
    for (int i = 0; i < 3; ++i) {
        GameObject* item = GameObject::Create("Item" + std::to_string(i), root);
        item->AddComponent<Engine::UIWidget>();
        item->SetActive(false);
        items.push_back(item);
    }
    int completed = 0;
    Frames(1);
    popup->PlayingPopUp(
        items, [&] { ++completed; }, 0.2f);
    Frames(3, 0.1); // 0.3 s: the delay passed, the first is in
    EXPECT_TRUE(items[0]->ActiveSelf());
    EXPECT_FALSE(items[1]->ActiveSelf());
    ASSERT_NE(items[0]->GetComponent<Engine::TweenAlpha>(), nullptr);
    EXPECT_FLOAT_EQ(items[0]->GetComponent<Engine::TweenAlpha>()->duration, 0.8f);
    // Two more seconds bring in the remaining objects, and the count stays at one although frames
    // continue after the end.
    Frames(20, 0.1);
    EXPECT_TRUE(items[2]->ActiveSelf());
    EXPECT_EQ(completed, 1);

    // An empty list has nothing to fade in but still reports completion.
    popup->PlayingPopUp(
        {}, [&] { ++completed; }, 0.f);
    Frames(3, 0.1);
    EXPECT_EQ(completed, 2);
}

TEST_F(SmallControlsTest, PopupRestartedWhileRunningCompletesOnlyTheNewRunOnce) {
    auto* popup = GameObject::Create("Popup", root)->AddComponent<ObjectPopup>();
    std::vector<GameObject*> first, second;
    for (int i = 0; i < 3; ++i) {
        first.push_back(GameObject::Create("First", root));
        first.back()->SetActive(false);
    }
    second.push_back(GameObject::Create("Second", root));
    second.back()->SetActive(false);
    int firstDone = 0, secondDone = 0;
    Frames(1);
    popup->PlayingPopUp(
        first, [&] { ++firstDone; }, 0.f);
    Frames(2, 0.1); // part-way through the first run
    popup->PlayingPopUp(
        second, [&] { ++secondDone; }, 0.f);
    // An item of the new list that is destroyed before its turn is skipped.
    GameObject* gone = GameObject::Create("Gone", root);
    // This replaces the run started just above before it gets a frame. Both add to secondDone, so
    // a final count of 1 also shows that the replaced one never completed.
    popup->PlayingPopUp(
        {gone, second[0]}, [&] { ++secondDone; }, 0.1f);
    Engine::Object::Destroy(gone);
    Frames(20, 0.1);
    EXPECT_EQ(firstDone, 0) << "the replaced run never completes";
    EXPECT_EQ(secondDone, 1);
    EXPECT_TRUE(second[0]->ActiveSelf());
    EXPECT_FALSE(first[2]->ActiveSelf()) << "the first run stopped where it was";
}

TEST_F(SmallControlsTest, DestroyedPopupDropsItsCompletion) {
    auto* popup = GameObject::Create("Popup", root)->AddComponent<ObjectPopup>();
    int completed = 0;
    Frames(1);
    popup->PlayingPopUp(
        {GameObject::Create("Item", root)}, [&] { ++completed; }, 0.f);
    // The item hangs under the root and outlives the popup; only the popup's pending completion is
    // lost with it.
    Engine::Object::Destroy(popup->GetGameObject());
    Frames(10, 0.1);
    EXPECT_EQ(completed, 0);
}

} // namespace
} // namespace Vek::Module::Widgets
