/*
 * Checks the kinds of tweeners one at a time, without a player. The fixture keeps the tweeners on
 * one object and what they change on another, and a test sets the fields, calls Begin, steps
 * frames and reads the target. A tweener goes from Standby to Running and ends in Finish1, while
 * Cancel takes it back to Standby. Most kinds end after their duration, but some wait for a state,
 * an action or other components instead.
 */
#include "widgets/effects/TweenerEx.h"

#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "tests/widgets/effects/EffectsFixture.h"
#include "widgets/effects/ParticleEffects.h"

namespace EffectsTest {
namespace {

using namespace Vek::Module::TweenEx;

class TweenerExTest : public EffectsFixture {
protected:
    GameObject* host = scene->CreateObject("host");
    GameObject* target = scene->CreateObject("target");

    // Does what the tests would otherwise repeat for each kind. No player is there to set
    // startTime, so it is set here; call Begin in the same frame, or part of the duration will
    // already have passed.
    template <class T>
    T* Make(float duration) {
        auto* tween = host->AddComponent<T>();
        tween->targets = {target};
        tween->duration = duration;
        tween->startTime = Now();
        return tween;
    }
};

TEST_F(TweenerExTest, ZeroDurationCompletesInsideBegin) {
    // The target has no widget, animator or progress bar, so these kinds must also complete when
    // they find nothing to change. The avatar kind is left out because it treats a duration of 0
    // differently.
    std::vector<TweenerEx*> kinds{Make<AlphaTweenerEx>(0.f),     Make<GeneralTweenEx>(0.f),
                                  Make<PETweenerEx>(0.f),        Make<PositionTweenerEx>(0.f),
                                  Make<RotationTweenerEx>(0.f),  Make<ScaleTweenerEx>(0.f),
                                  Make<AnimationTweenerEx>(0.f), Make<ProgressTweenerEx>(0.f)};
    for (TweenerEx* kind : kinds) {
        int completions = 0;
        kind->OnComplete = [&] { ++completions; };
        kind->Begin();
        // No frame has been stepped, so both the status and the callback come from Begin itself.
        EXPECT_EQ(kind->status, TweenerStatus::Finish1) << kind->TypeName();
        EXPECT_EQ(completions, 1) << kind->TypeName();
    }
}

TEST_F(TweenerExTest, PositionTypesChooseStartAndEnd) {
    struct Case {
        PositionTweenType type;
        Vector3 expectedMid, expectedEnd;
    };
    // Target starts at (10, 0, 0); from (0,0,0), to (0, 20, 0); halfway through.
    const Case cases[] = {
        {PositionTweenType::General, {0, 10, 0}, {0, 20, 0}},
        {PositionTweenType::IgnoreFrom, {5, 10, 0}, {0, 20, 0}},
        {PositionTweenType::ToTranslate, {10, 10, 0}, {10, 20, 0}},
    };
    for (const Case& c : cases) {
        target->SetLocalPosition({10, 0, 0});
        auto* tween = Make<PositionTweenerEx>(1.f);
        tween->to = {0, 20, 0};
        tween->tweenType = c.type;
        tween->Begin();
        Frames(5);
        EXPECT_NEAR(target->LocalPosition().x, c.expectedMid.x, 1e-3);
        EXPECT_NEAR(target->LocalPosition().y, c.expectedMid.y, 1e-3);
        // 1.1 s in all: the spare frame makes sure the end is passed although the steps are summed
        // in floating point.
        Frames(6);
        EXPECT_EQ(target->LocalPosition(), c.expectedEnd);
        EXPECT_EQ(tween->status, TweenerStatus::Finish1);
        Vek::Engine::Object::DestroyImmediate(tween);
    }
}

TEST_F(TweenerExTest, TranslateBegunTwiceMovesFromWhereverItStands) {
    target->SetLocalPosition({1, 0, 0});
    auto* tween = Make<PositionTweenerEx>(0.f);
    tween->to = {0, 5, 0};
    tween->tweenType = PositionTweenType::ToTranslate;
    tween->Begin();
    tween->Begin();
    // Each Begin reads the position anew: y goes from 0 to 5 and then to 10, while x keeps its 1.
    EXPECT_EQ(target->LocalPosition(), (Vector3{1, 10, 0}));
}

TEST_F(TweenerExTest, LevelValueWrapsAtEachLevelAndFillsAtLimit) {
    struct Case {
        float limit;
        std::vector<float> expectedAtTenths; // x scale after 0, 2, 4, 6, 8 tenths
        float expectedEnd;
    };
    // 2.25 -> 3.5 over one second: values 2.25, 2.5, 2.75, 3.0, 3.25 at those steps.
    const Case cases[] = {
        {5.f, {0.25f, 0.5f, 0.75f, 0.f, 0.25f}, 0.5f},
        {3.f, {0.25f, 0.5f, 0.75f, 1.f, 1.f}, 1.f},
    };
    for (const Case& c : cases) {
        auto* tween = Make<PETweenerEx>(1.f);
        tween->fromValue = 2.25f;
        tween->toValue = 3.5f;
        tween->limit = c.limit;
        tween->Begin();
        // The scale is read before stepping, so the first value is the one Begin itself sets.
        for (float expected : c.expectedAtTenths) {
            EXPECT_NEAR(target->LocalScale().x, expected, 1e-3) << "limit " << c.limit;
            Frames(2);
        }
        Frames(3);
        EXPECT_EQ(tween->status, TweenerStatus::Finish1);
        EXPECT_FLOAT_EQ(target->LocalScale().x, c.expectedEnd);
        Vek::Engine::Object::DestroyImmediate(tween);
    }
}

TEST_F(TweenerExTest, AlphaStartsFromOwnAlphaOnlyWhenFromIsNegative) {
    auto* widget = target->AddComponent<UIWidget>();
    // 0 is a real starting value, so only a number below it may select the widget's own alpha.
    for (float from : {-1.f, 0.f}) {
        widget->alpha(0.8f);
        auto* tween = Make<AlphaTweenerEx>(1.f);
        tween->from = from;
        tween->to = 0.f;
        tween->Begin();
        EXPECT_NEAR(widget->alpha(), from < 0.f ? 0.8f : 0.f, 1e-5);
        Frames(11);
        EXPECT_EQ(widget->alpha(), 0.f);
        Vek::Engine::Object::DestroyImmediate(tween);
    }
}

TEST_F(TweenerExTest, OvershootingScaleCurveEndsExactlyAtTo) {
    auto* tween = Make<ScaleTweenerEx>(1.f);
    tween->from = 1.f;
    tween->to = 2.f;
    // At 0.9 s the curve gives 1.35 and the scale 1 + 1.35 = 2.35, so values above 1 must not be
    // clamped on the way. At the end it gives 1, which lands on 2.
    tween->curve = [](float t) { return t < 1.f ? 1.5f * t : 1.f; };
    tween->Begin();
    float largest = 0.f;
    for (int i = 0; i < 12; ++i) {
        Frame();
        largest = std::max(largest, target->LocalScale().x);
    }
    EXPECT_GT(largest, 2.f);
    EXPECT_EQ(target->LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenerExTest, ComponentTweenCompletesOneFrameAfterProxiesAreDone) {
    auto* proxy = target->AddComponent<ProxyTweenEx>();
    // The proxy is done before the tweener begins, yet Begin only starts the waiting; the proxies
    // are looked at in the next frame.
    proxy->complete = true;
    auto* tween = host->AddComponent<ComponentTweenerEx>();
    tween->targets = {target};
    tween->Begin();
    EXPECT_EQ(tween->status, TweenerStatus::Running);
    Frame();
    EXPECT_EQ(tween->status, TweenerStatus::Finish1);
}

TEST_F(TweenerExTest, CancelOfComponentTweenCancelsOpenProxiesAndEndsInStandby) {
    auto* proxy = target->AddComponent<ProxyTweenEx>();
    int cancels = 0;
    proxy->cancelAction = [&] { ++cancels; };
    auto* tween = host->AddComponent<ComponentTweenerEx>();
    tween->targets = {target};
    // The target is to be switched off at the end, and a cancelled run counts as an end here.
    tween->inactiveOnEnd = true;
    tween->Begin();
    Frames(3);
    tween->Cancel();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(proxy->IsComplete());
    EXPECT_EQ(tween->status, TweenerStatus::Standby);
    EXPECT_EQ(tween->startTime, -1.f);
    EXPECT_FALSE(target->ActiveSelf());
    // The proxy now reports complete, so a routine still waiting for it would move the status to
    // Finish1.
    Frames(3);
    EXPECT_EQ(tween->status, TweenerStatus::Standby); // its routine is gone
}

// An avatar view that records the actions it is given; the battle's finishes them.
class FakeAvatar : public AvatarAnimation {
public:
    void ChangeAction(const std::string& name, int facing, bool loop) override {
        // The avatar kind watches this inherited field to see whether its action still shows, so a
        // test ends the action by writing another name into it.
        cacheAction = name;
        angle = facing;
        looping = loop;
    }
    // Differs from the angle used in the test, so that 90 can only come from the call.
    int angle = -1;
    bool looping = false;
};

TEST_F(TweenerExTest, StateKindsWaitForTheTimeOrForTheirStateToEnd) {
    auto* animator = target->AddComponent<Animator>();
    animator->AddState("Base Layer.Idle", 1.f, true);
    animator->AddState("Base Layer.Attack", 0.35f);
    // A negative duration makes this kind wait for the state to end. The state is given by its
    // short name and found in the animator under "Base Layer.".
    auto* byState = Make<AnimationTweenerEx>(-1.f);
    byState->stateName = "Attack";
    byState->Begin();
    EXPECT_EQ(animator->currentStateHash(), Animator::StringToHash("Base Layer.Attack"));
    // 0.3 s of the attack's 0.35 s have passed; two more frames take it beyond the end.
    Frames(3);
    EXPECT_EQ(byState->status, TweenerStatus::Running);
    Frames(2); // the attack has played through and the animator is back in idle
    EXPECT_EQ(byState->status, TweenerStatus::Finish1);

    auto* avatar = target->AddComponent<FakeAvatar>();
    // A zero duration waits for the action (unlike the animation kind).
    auto* byAction = Make<AvatarTweenerEx>(0.f);
    byAction->action = "attack";
    byAction->angle = 90;
    byAction->isLoop = true;
    byAction->Begin();
    EXPECT_EQ(avatar->cacheAction, "attack");
    EXPECT_EQ(avatar->angle, 90);
    EXPECT_TRUE(avatar->looping);
    Frames(5);
    EXPECT_EQ(byAction->status, TweenerStatus::Running);
    avatar->cacheAction = "idle";
    Frame();
    EXPECT_EQ(byAction->status, TweenerStatus::Finish1);

    // With a duration above 0 the time decides: four frames pass 0.3 s while cacheAction is still
    // "attack".
    auto* timed = Make<AvatarTweenerEx>(0.3f);
    timed->action = "attack";
    timed->Begin();
    Frames(4);
    EXPECT_EQ(timed->status, TweenerStatus::Finish1); // the action still shows
}

TEST_F(TweenerExTest, ParticleKindRestartsTheEffectAndANegativeDurationRunsUntilCancelled) {
    // Built while inactive and with playOnAwake off, so that activation does not start the effect
    // and the emission seen below comes from Begin.
    target->SetActive(false);
    auto* system = target->AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    system->loop = false;
    target->AddComponent<Vek::Module::Effects::ParticleAndAnimation>();
    target->SetActive(true);
    auto* tween = Make<PATweenerEx>(-1.f);
    tween->isLoop = true;
    tween->Begin();
    // The tweener's isLoop is written over the system's own setting, which was false.
    EXPECT_TRUE(system->loop);
    EXPECT_TRUE(system->isEmitting());
    Frames(20);
    EXPECT_EQ(tween->status, TweenerStatus::Running);
    tween->Cancel();
    EXPECT_EQ(tween->status, TweenerStatus::Standby);
}

TEST_F(TweenerExTest, ProgressKindShowsLevelsOnTheBarsItFoundFirst) {
    auto* bar = target->AddComponent<UIProgressBar>();
    GameObject* other = scene->CreateObject("other");
    auto* otherBar = other->AddComponent<UIProgressBar>();
    // Set explicitly, so that the last check can tell an untouched bar from one that was filled.
    otherBar->value(0.f);
    auto* tween = Make<ProgressTweenerEx>(1.f);
    tween->fromValue = 2.25f;
    tween->toValue = 3.5f;
    tween->limit = 5.f;
    tween->Begin();
    EXPECT_NEAR(bar->value(), 0.25f, 1e-3);
    // 0.4 s of the way from 2.25 to 3.5 gives 2.25 + 0.5 = 2.75, which shows as 0.75.
    Frames(4); // 2.75
    EXPECT_NEAR(bar->value(), 0.75f, 1e-3);
    Frames(3); // 3.125: the bar wrapped to the next level
    EXPECT_NEAR(bar->value(), 0.125f, 1e-3);
    Frames(4);
    EXPECT_EQ(tween->status, TweenerStatus::Finish1);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);

    // The bars were looked up in the first Begin and are kept, so a new target list has no effect
    // on a tweener that has already run.
    tween->targets = {other};
    tween->toValue = 5.f;
    // Given anew as Make did for the first run, since more than the whole duration has passed
    // since then.
    tween->startTime = Now();
    tween->Begin();
    Frames(11);
    EXPECT_FLOAT_EQ(bar->value(), 1.f); // limit reached
    EXPECT_FLOAT_EQ(otherBar->value(), 0.f);
}

TEST_F(TweenerExTest, ScaleKindAlsoScalesTheParticlesUnderItsTargets) {
    GameObject* effect = scene->CreateObject("effect");
    effect->SetParent(target);
    // Inactive objects below the target have to be found too, or an effect switched on later would
    // show at its old size.
    effect->SetActive(false);
    auto* particle = effect->AddComponent<Vek::Module::Effects::ScalableParticle>();
    auto* tween = Make<ScaleTweenerEx>(0.f);
    tween->to = 3.f;
    tween->Begin();
    EXPECT_FLOAT_EQ(particle->scale, 3.f);
    EXPECT_EQ(target->LocalScale(), (Vector3{3, 3, 3}));
}

} // namespace
} // namespace EffectsTest
