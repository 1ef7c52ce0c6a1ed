// The dialogue window as the player sees it: the speaker's text typed out, and the
// hide clip that ends the step only when it has played.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "guide/scenarios/GuideViews.h"
#include "guide/scenarios/ScenarioSteps.h"

#include <gtest/gtest.h>

namespace Vek::Module::Scenarios {
namespace {

// Builds a window from bare named objects and runs it on a virtual clock, so typing and clip
// lengths are counted in frames.
class DialogueViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = Engine::GameObject::Create("ScenarioDialogueView");
        // The view works with these children by name; only these four carry a label, and Shown
        // needs one of them.
        for (const char* name : {"NameL", "NameR", "DialogueL", "DialogueR"})
            Engine::GameObject::Create(name, root)->AddComponent<Engine::UILabel>();
        for (const char* name : {"ImgL", "ImgR", "SpriteL", "SpriteR"})
            Engine::GameObject::Create(name, root);
        hideClip = root->AddComponent<Engine::Animation>();
        hideClip->clipName = ScenarioDialogueView::kHideClip;
        hideClip->clipLength = 0.3f;
        // The clip may run only when a hide asks for it, or isPlaying would say nothing about the
        // hide.
        hideClip->playAutomatically = false;
        // Past the window's close debounce, so that a hide is not taken for a double touch.
        Frames(5);
        view = root->AddComponent<ScenarioDialogueView>();
        line.isLeft = true;
        line.name = "Advisor";
        line.content = "Go on";
    }
    // Each frame moves the clock by 0.1 s, so five frames outlast the 0.3 s hide clip and one
    // frame cuts it short.
    void Frames(int count) { scene.RunFrames(*clock, count, 0.1); }
    std::string Shown(const char* label) const {
        return root->FindChild(label)->GetComponent<Engine::UILabel>()->text();
    }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    Engine::GameObject* root = nullptr;
    Engine::Animation* hideClip = nullptr;
    ScenarioDialogueView* view = nullptr;
    DialogueVO line;
};

TEST_F(DialogueViewTest, TheSpeakersTextIsTypedOutOnItsSideOnly) {
    view->SetData(line);
    EXPECT_EQ(Shown("NameL"), "Advisor");
    // One character appears per 0.1 s here: two frames show "Go", and ten more are ample for the
    // other three characters.
    Frames(2);
    EXPECT_EQ(Shown("DialogueL"), "Go");
    Frames(10);
    EXPECT_EQ(Shown("DialogueL"), "Go on");
    EXPECT_EQ(Shown("DialogueR"), "");
    EXPECT_TRUE(root->FindChild("SpriteR")->ActiveSelf()) << "the arrow points from the speaker";
    EXPECT_FALSE(root->FindChild("SpriteL")->ActiveSelf());

    line.isLeft = false;
    line.content = "Yes";
    // The same view is reused without a hide in between, so SetData itself has to clear the side
    // that spoke before.
    view->SetData(line);
    Frames(10);
    EXPECT_EQ(Shown("DialogueR"), "Yes");
    EXPECT_EQ(Shown("DialogueL"), "") << "the other side is emptied";
    EXPECT_EQ(Shown("NameL"), "");
}

TEST_F(DialogueViewTest, TheStepEndsOnceWhenTheHideClipHasPlayed) {
    view->SetData(line);
    int ended = 0;
    view->PlayHideAnimation([&ended] { ++ended; });
    // Adds 10 rather than 1, so a wrongly kept second callback would show in the total.
    view->PlayHideAnimation([&ended] { ended += 10; });
    EXPECT_EQ(ended, 0) << "the clip plays first; a second hide while it runs is dropped";
    EXPECT_TRUE(hideClip->isPlaying());
    Frames(5);
    EXPECT_EQ(ended, 1);

    // The callback is dropped, not run at once: a caller gets no end for a window that is already
    // hidden.
    view->PlayHideAnimation([&ended] { ++ended; });
    Frames(5);
    EXPECT_EQ(ended, 1) << "nothing is shown: nothing to hide";
}

TEST_F(DialogueViewTest, ANewStepRewindsAHideClipCutShortAndCanHideItself) {
    view->SetData(line);
    int stale = 0, ended = 0;
    view->PlayHideAnimation([&stale] { ++stale; });
    Frames(1);
    // The clip is about 0.1 s into its 0.3 s. The new step must stop and rewind it and drop its
    // callback, or the old end would finish the new step.
    view->SetData(line);
    EXPECT_FALSE(hideClip->isPlaying());
    EXPECT_FLOAT_EQ(hideClip->time(), 0.f);
    // The interrupted hide no longer counts as running, so this one is accepted instead of being
    // dropped as a repeat.
    view->PlayHideAnimation([&ended] { ++ended; });
    Frames(5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(stale, 0) << "the cut-short step's end does not land in the new one";
}

TEST_F(DialogueViewTest, WithoutAHideClipTheStepEndsAtOnce) {
    // This object has neither a clip nor any of the named children, so SetData has to cope without
    // them too.
    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    Frames(5);
    auto* plain = bare->AddComponent<ScenarioDialogueView>();
    plain->SetData(line);
    int ended = 0;
    // With no clip to wait for, the callback runs inside the call; otherwise the scenario would
    // hang on this step.
    plain->PlayHideAnimation([&ended] { ++ended; });
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace Vek::Module::Scenarios
