/*
 * Checks the player that runs the tweeners on its object as a timeline. A tweener with an afterId
 * of 0 starts with the run, and the others start once the tweener with that id has finished. The
 * player notices finished tweeners in a pass made each frame, so a follower can start a frame
 * later than its predecessor ended. When all have finished, the player calls OnAllTweenComplete.
 * The tests build small timelines, step frames and check the order, the statuses and the number of
 * completions.
 */
#include "widgets/effects/TweenPlayerEx.h"

#include "engine/ui/UIWidget.h"
#include "tests/widgets/effects/EffectsFixture.h"
#include "widgets/effects/ParticleEffects.h"
#include "widgets/effects/TweenerEx.h"

namespace EffectsTest {
namespace {

using namespace Vek::Module::TweenEx;

class TweenPlayerExTest : public EffectsFixture {
protected:
    GameObject* host = scene->CreateObject("timeline");
    TweenPlayerEx* player = host->AddComponent<TweenPlayerEx>();
    std::vector<std::string> order;

    // Adds a tweener that changes nothing and only takes time, and logs its end in order. A
    // negative delay means that it starts as soon as it is triggered. The id is captured by value,
    // because the callback runs long after this call has returned.
    GeneralTweenEx* Wait(int id, int after, float delay, float duration) {
        auto* tween = host->AddComponent<GeneralTweenEx>();
        tween->tweenId = id;
        tween->afterId = after;
        tween->delay = delay;
        tween->duration = duration;
        tween->OnComplete = [this, id] { order.push_back("done " + std::to_string(id)); };
        return tween;
    }
    // A tweener that has already finished counts as begun too, which matters for those with a
    // duration of 0.
    static bool HasBegun(const TweenerEx* tween) { return tween->status != TweenerStatus::Standby; }
};

TEST_F(TweenPlayerExTest, EmptyTimelineEndsOneFrameAfterBeginWithLogAndCallback) {
    int completions = 0;
    player->OnAllTweenComplete = [&] { ++completions; };
    player->Begin(true);
    EXPECT_EQ(completions, 0);
    // Even with nothing to play, the end is reported by the pass of the next frame and not inside
    // Begin.
    Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(LogsContaining("all tween play end"), 1);
    Frames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenPlayerExTest, ChainRunsInOrderAndCompletesOnce) {
    Wait(1, 0, -1.f, 0.3f);
    auto* second = Wait(2, 1, -1.f, 0.2f);
    auto* third = Wait(3, 2, -1.f, 0.f);
    int completions = 0;
    player->OnAllTweenComplete = [&] { ++completions; };
    player->Begin(true);
    EXPECT_FALSE(HasBegun(second));
    Frames(4); // first done at 0.3 s, seen by the pass of this frame: second starts at once
    EXPECT_TRUE(HasBegun(second));
    EXPECT_FALSE(HasBegun(third));
    // One second is ample for the 0.2 s of the second and the third, which takes no time;
    // completions must still be 1 after the spare frames.
    Frames(10);
    EXPECT_EQ(order, (std::vector<std::string>{"done 1", "done 2", "done 3"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenPlayerExTest, ANonNegativeDelayStartsOneSecondAfterTheTriggerWhateverItsValue) {
    struct Case {
        int afterId;
        float delay;
    };
    for (const Case c : {Case{0, 0.5f}, Case{0, 2.f}, Case{9, 0.5f}, Case{9, 2.f}}) {
        GameObject* object = scene->CreateObject("case");
        auto* own = object->AddComponent<TweenPlayerEx>();
        auto* predecessor = object->AddComponent<GeneralTweenEx>();
        predecessor->tweenId = 9;
        predecessor->duration = 0.f;
        auto* delayed = object->AddComponent<GeneralTweenEx>();
        delayed->tweenId = 4;
        delayed->afterId = c.afterId;
        delayed->delay = c.delay;
        delayed->duration = 0.f;
        own->Begin(true);
        // The predecessor finishes inside its Begin and is seen by the next frame's pass.
        const float triggered = Now() + (c.afterId == 0 ? 0.f : 0.1f);
        // The limit of 100 frames makes a tweener that never starts fail the check below instead
        // of hanging the test. The tolerance there is a little over one 0.1 s frame, since a start
        // can only be seen at a frame's end.
        for (int frame = 0; frame < 100 && !HasBegun(delayed); ++frame) Frame();
        EXPECT_NEAR(Now() - triggered, 1.f, 0.11f) << "after " << c.afterId << " delay " << c.delay;
    }
}

TEST_F(TweenPlayerExTest, IdsAgreeInTheirLowSixBitsAndTheRunsFirstTweenersStartOnce) {
    Wait(5, 0, -1.f, 0.f);
    auto* after69 = Wait(6, 69, -1.f, 0.f); // 69 is 5 in its low six bits
    Wait(0, 5, -1.f, 0.2f);                 // an id of 0 finishing ...
    auto* first = Wait(7, 0, -1.f, 0.f);    // ... does not start the run's first tweeners again
    auto* orphan = Wait(8, 33, -1.f, 0.f);  // no tweener has id 33: the run never ends
    int completions = 0;
    player->OnAllTweenComplete = [&] { ++completions; };
    player->Begin(true);
    Frames(10);
    EXPECT_TRUE(HasBegun(after69));
    EXPECT_EQ(std::count(order.begin(), order.end(), "done 6"), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "done 7"), 1);
    // Finish1 is what a tweener reaches by itself; under a player it moves on to Finish2, which
    // keeps a finished one from triggering its followers twice.
    EXPECT_EQ(first->status, TweenerStatus::Finish2);
    EXPECT_FALSE(HasBegun(orphan));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenPlayerExTest, InitialValuesAreAppliedAtEveryBegin) {
    GameObject* target = scene->CreateObject("target");
    auto* widget = target->AddComponent<UIWidget>();
    GameObject* sparks = scene->CreateObject("sparks");
    sparks->SetParent(target);
    sparks->SetActive(false);
    auto* particle = sparks->AddComponent<Vek::Module::Effects::ScalableParticle>();
    InitItem item;
    item.target = target;
    item.position = {1, 2, 3};
    item.scale = {2, 2, 2};
    item.alpha = 0.f;
    item.isActived = false;
    // The second item has no target set and must not disturb the first.
    player->inits = {item, InitItem{}};
    // The values are spoiled before each run, so the second round shows that Begin applies them
    // again and not just the first time.
    for (int run = 0; run < 2; ++run) {
        target->SetLocalPosition({9, 9, 9});
        target->SetActive(true);
        widget->alpha(1.f);
        player->Begin(true);
        EXPECT_EQ(target->LocalPosition(), (Vector3{1, 2, 3}));
        EXPECT_EQ(target->LocalScale(), (Vector3{2, 2, 2}));
        EXPECT_EQ(widget->alpha(), 0.f);
        EXPECT_FALSE(target->ActiveSelf());
        EXPECT_EQ(particle->scale, 2.f) << "an inactive particle below the target takes the scale's x";
        particle->scale = 1.f;
    }
}

TEST_F(TweenPlayerExTest, RunningBlocksBeginWithoutRestartUntilCancel) {
    auto* tween = Wait(1, 0, -1.f, 5.f);
    player->Begin(true);
    EXPECT_TRUE(HasBegun(tween));
    // Set by hand, so that the check below proves Cancel clears the flag whatever Begin left in
    // it.
    player->running = true;
    player->Cancel();
    EXPECT_FALSE(player->running);
    EXPECT_EQ(tween->status, TweenerStatus::Standby);
    player->Begin(false);
    EXPECT_TRUE(HasBegun(tween));
}

TEST_F(TweenPlayerExTest, ASecondBeginReplacesTheRunSoItEndsOnce) {
    Wait(1, 0, -1.f, 0.2f);
    int completions = 0;
    player->OnAllTweenComplete = [&] { ++completions; };
    // Ten frames are enough for both runs of 0.2 s to end, so a first run that survived the second
    // Begin would raise the count to 2.
    for (bool restart : {false, true}) {
        completions = 0;
        player->Begin(restart);
        Frame();
        player->Begin(restart);
        Frames(10);
        EXPECT_EQ(completions, 1) << "restart " << restart;
    }
}

TEST_F(TweenPlayerExTest, RestartPutsEveryTweenerBackToStandbyAndPlaysItAgain) {
    Wait(1, 0, -1.f, 0.f);
    auto* second = Wait(2, 1, -1.f, 5.f);
    player->Begin(true);
    // The first tweener finishes inside Begin, and this frame's pass starts the second.
    Frame();
    ASSERT_TRUE(HasBegun(second));
    player->Begin(true); // the second tweener's own routine goes on meanwhile
    EXPECT_EQ(second->status, TweenerStatus::Standby);
    // -1 stands for not started.
    EXPECT_EQ(second->startTime, -1.f);
    Frame();
    EXPECT_TRUE(HasBegun(second));
    // The first took part in both runs; the second, at 5 s, is still playing and has logged
    // nothing.
    EXPECT_EQ(std::count(order.begin(), order.end(), "done 1"), 2);
}

} // namespace
} // namespace EffectsTest
