/*
 * Drives a vertical scroll view with a simulated finger and checks what its content does after the
 * finger lifts. The fixture builds the clip and the column under a virtual clock; Fling feeds
 * static pointer calls to the camera with a frame after each move, and Top() turns the column's
 * world position into the distance scrolled. The tests compare that distance at the release with
 * later frames and count the view's stop callback. The drag effect decides whether content glides,
 * springs back from an end or stays put.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

namespace Vek::Engine {
namespace {

// A 100 x 100 clip over a column 1000 units tall whose top stands on the clip's top; the
// column forwards its drags to the view. A finger drags it over frames of 0.02 s.
class ScrollMomentum : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Time::UseVirtualClock();
        scene = std::make_unique<Scene>();
        scene->MakeActive();
        UIRoot::SetScreenSize({1136.f, 640.f});
        // The pointer is static state that outlives a test, so whatever another test left is
        // cleared before the objects are made.
        UICamera::ResetPointer();
        GameObject* root = GameObject::Create("UIRoot");
        root->AddComponent<UIRoot>();
        root->AddComponent<UIPanel>();
        GameObject* viewObject = GameObject::Create("view", root);
        auto* panel = viewObject->AddComponent<UIPanel>();
        panel->clipping = UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = {0.f, 0.f, 100.f, 100.f};
        view = viewObject->AddComponent<UIScrollView>();
        view->movement = UIScrollView::Movement::Vertical;
        view->onStoppedMoving = [this] { ++stops; };
        column = GameObject::Create("column", viewObject);
        // The column is 1000 tall about its centre: -450 + 500 puts its top at 50, the upper edge
        // of the 100 tall clip.
        column->SetLocalPosition({0.f, -450.f, 0.f});
        column->AddComponent<UISprite>()->SetDimensions(100, 1000);
        column->AddComponent<UICollider>();
        column->AddComponent<UIDragScrollView>();
        Frames(1);
    }
    void TearDown() override {
        // Cleared while the column still exists, so the static pointer does not carry this scene's
        // objects past their destruction.
        UICamera::ResetPointer();
        scene.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(0.02);
            scene->RunFrame();
        }
    }
    // The column's top, in UI units above the clip's top (0: at the start).
    float Top() const { return column->Position().y + 500.f - 50.f; }
    // A finger pressed in the clip's middle moves `steps` times by `step` units up (down
    // when negative), a frame apart, holds still for `still` frames and lifts.
    void Fling(float step, int steps, int still = 0) {
        float y = 0.f;
        UICamera::Press({568.f, 320.f});
        for (int i = 0; i < steps; ++i) {
            y += step;
            // Screen y grows downwards, so a finger going up by y stands at 320 - y.
            UICamera::Move({568.f, 320.f - y});
            Frames(1);
        }
        Frames(still);
        // No frame follows the lift: a caller reading Top() now sees the place of release, and the
        // glide shows with the next Frames.
        UICamera::Release({568.f, 320.f - y});
    }

    std::shared_ptr<VirtualClockSource> clock;
    std::unique_ptr<Scene> scene;
    UIScrollView* view = nullptr;
    GameObject* column = nullptr;
    int stops = 0;
};

TEST_F(ScrollMomentum, AFlingGlidesOnSlowerEachFrameAndStopsOnceUnlessTheEffectIsNone) {
    using Effect = UIScrollView::DragEffect;
    const struct {
        const char* what;
        Effect effect;
        bool glides;
    } cases[] = {
        {"momentum", Effect::Momentum, true},
        {"momentum and spring", Effect::MomentumAndSpring, true},
        {"none: the content stays where the finger left it", Effect::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view->ResetPosition();
        Frames(1);
        // Cleared after the reset and its frame, so a stop from the case before or from the reset
        // itself is not counted.
        stops = 0;
        view->dragEffect = c.effect;
        // Eight moves of 20 scroll 160 of the 900 units between the ends, which leaves the glide
        // room to die out before the far end.
        Fling(20.f, 8);
        const float released = Top();
        EXPECT_NEAR(released, 160.f, 1e-3) << "the content follows the finger";
        Frames(1);
        const float first = Top() - released;
        Frames(1);
        // The second frame's own share: the whole way since the release less what the first frame
        // covered.
        const float second = Top() - released - first;
        Frames(200);
        if (c.glides) {
            EXPECT_GT(first, 0.f) << "the release glides on up";
            EXPECT_LT(second, first) << "slower each frame";
            EXPECT_GT(Top(), released + first + second);
            EXPECT_LT(Top(), 900.f) << "it stops before the end";
        } else {
            EXPECT_FLOAT_EQ(Top(), released);
        }
        EXPECT_EQ(stops, 1) << "the stop is reported once, when the content stands still";
        EXPECT_EQ(view->momentum().y, 0.f);
    }
}

TEST_F(ScrollMomentum, AFingerThatHoldsStillBeforeLiftingOrAPressStopsTheGlide) {
    // The finger rests for 30 frames, 0.6 s, before it lifts, so hardly any momentum is left at
    // the release.
    Fling(20.f, 8, 30);
    const float held = Top();
    Frames(10);
    EXPECT_NEAR(Top(), held, 0.05f) << "momentum fades while the finger holds still";

    Fling(20.f, 8);
    Frames(2);
    // Pressed in mid-glide and then held without a move, so movement in the next 10 frames could
    // come only from momentum still running.
    UICamera::Press({568.f, 320.f});
    const float caught = Top();
    Frames(10);
    EXPECT_FLOAT_EQ(Top(), caught) << "a press catches the gliding content";
    UICamera::Release({568.f, 320.f});
}

TEST_F(ScrollMomentum, WithTheSpringADragPastAnEndComesBackOverFramesElseItCannotPass) {
    using Effect = UIScrollView::DragEffect;
    // Pulled down at the start: past the top end.
    view->dragEffect = Effect::MomentumAndSpring;
    // The finger pulls 100 units the wrong way and then rests, so the return after the lift is the
    // spring's work rather than that of leftover momentum.
    Fling(-20.f, 5, 30);
    EXPECT_LT(Top(), -60.f) << "the spring lets the finger pull past the end";
    Frames(1);
    EXPECT_LT(Top(), -5.f) << "the release springs back over frames, not at once";
    // Together with the check above this brackets a single frame of spring: part of the way back
    // is done, but not the whole of it.
    EXPECT_GT(Top(), -85.f);
    EXPECT_EQ(stops, 0);
    Frames(100);
    EXPECT_FLOAT_EQ(Top(), 0.f) << "back on the end";
    EXPECT_EQ(stops, 1) << "the spring's arrival is the stop";

    view->dragEffect = Effect::Momentum;
    Fling(-20.f, 5);
    EXPECT_FLOAT_EQ(Top(), 0.f) << "without the spring the end holds while the finger drags";
}

TEST_F(ScrollMomentum, AGlideThatRunsIntoTheFarEndStopsThereOrSpringsBack) {
    using Effect = UIScrollView::DragEffect;
    for (const Effect effect : {Effect::Momentum, Effect::MomentumAndSpring}) {
        SCOPED_TRACE(effect == Effect::Momentum ? "momentum" : "momentum and spring");
        // The travel is 1000 - 100 = 900 units; 0.97 of it is 873, and the two moves of 10 below
        // bring the content to 893. Setting the amount also brings the second case back from the
        // end where the first one finished.
        view->SetDragAmount(0.f, 0.97f); // 27 units before the far end
        Frames(1);
        view->dragEffect = effect;
        view->momentumAmount = 200.f;
        // Cleared after the jump above and its frame, so the count covers the fling alone.
        stops = 0;
        Fling(10.f, 2); // 7 units before the end, with a glide of some 12 ahead
        Frames(200);
        EXPECT_NEAR(Top(), 900.f, 1e-3) << "the last row rests on the clip's foot";
        EXPECT_EQ(stops, 1);
    }
}

} // namespace
} // namespace Vek::Engine
