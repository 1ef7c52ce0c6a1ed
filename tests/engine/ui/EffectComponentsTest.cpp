/*
 * Checks the components that change over time: particles, sprite frames, springs, clips and
 * animator states. Each test sets up a component, runs a known number of fixed clock steps through
 * the scene and compares the state with what that time should give. Most expected numbers follow
 * from counting steps of 0.125 s, so changing the step length or a frame count shifts the checks
 * that follow. Clips and animator states also drive two others: messages sent to the object, and
 * AnimationMoves, which places or scales children by name.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationMoves.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <any>

namespace Vek::Engine {
namespace {

class EffectComponents : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Time::UseVirtualClock();
        scene = std::make_unique<Scene>();
        scene->MakeActive();
    }
    // Steps of an eighth of a second keep the clock's sums exact.
    void Frames(int n, double seconds = 0.125) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(seconds);
            scene->RunFrame();
        }
    }
    ParticleSystem* System(bool playOnAwake = false) {
        GameObject* o = GameObject::Create("fx");
        // The object stays inactive while the system is set up, because activation is when
        // playOnAwake acts; the burst and rate must already be in place by then.
        o->SetActive(false);
        auto* system = o->AddComponent<ParticleSystem>();
        system->playOnAwake = playOnAwake;
        system->startLifetime = 0.3f;
        // Eight a second is one particle for each step of 0.125 s, so the stream can be counted in
        // frames.
        system->emissionRate = 8.f;
        system->burstCount = 3;
        system->duration = 1.f;
        system->loop = false;
        o->SetActive(true);
        return system;
    }

    std::shared_ptr<VirtualClockSource> clock;
    std::unique_ptr<Scene> scene;
};

TEST_F(EffectComponents, ParticlesBurstAgeOutAndStopAtTheEndOfACycleUnlessLooping) {
    ParticleSystem* system = System();
    EXPECT_FALSE(system->isPlaying());
    system->Play();
    // The burst is there as soon as Play returns, before any frame runs.
    EXPECT_EQ(system->particleCount(), 3); // the burst
    Frames(1);
    EXPECT_EQ(system->particleCount(), 4); // one more at 8 a second
    Frames(3);
    // The burst (0.3 s of life) is gone; the particles of the last three frames remain.
    EXPECT_EQ(system->particleCount(), 3);
    // Eleven frames are 1.375 s, past the duration of 1 s, so emission has ended.
    Frames(7);
    EXPECT_FALSE(system->isEmitting());
    Frames(5);
    EXPECT_EQ(system->particleCount(), 0);
    // Stopped means that emission has ended and the last particle is gone as well.
    EXPECT_TRUE(system->isStopped());

    system->loop = true;
    system->Play();
    // Ten frames are 1.25 s. The second cycle's burst came at 1.0 s and is 0.25 s old, still
    // within its life of 0.3 s.
    Frames(10);
    EXPECT_TRUE(system->isEmitting());
    EXPECT_GE(system->particleCount(), 3 + 3); // the second cycle's burst and the stream
}

TEST_F(EffectComponents, StopLetsParticlesLiveOutAndClearRemovesThem) {
    ParticleSystem* system = System();
    system->Play();
    system->Stop();
    // A stopped system still counts as playing while particles are alive; after Clear none are
    // left and it is stopped.
    EXPECT_TRUE(system->isPlaying());
    Frames(1);
    EXPECT_EQ(system->particleCount(), 3); // nothing new after the stop
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
}

TEST_F(EffectComponents, PlayAndStopReachChildSystemsAndActivationRestartsPlayOnAwake) {
    ParticleSystem* parent = System();
    GameObject* childObject = GameObject::Create("child", parent->GetGameObject());
    // Inactive during setup for the same reason as in System.
    childObject->SetActive(false);
    auto* child = childObject->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    child->burstCount = 2;
    childObject->SetActive(true);
    parent->Play();
    EXPECT_EQ(child->particleCount(), 2);
    parent->Stop();
    EXPECT_FALSE(child->isEmitting());

    ParticleSystem* awake = System(true);
    EXPECT_TRUE(awake->isEmitting());
    Frames(3);
    // Switching the object off and on starts the system over: the clock is back at 0 and only a
    // new burst of 3 is alive.
    awake->GetGameObject()->SetActive(false);
    awake->GetGameObject()->SetActive(true);
    EXPECT_EQ(awake->particleCount(), 3); // restarted: only the burst again
    EXPECT_FLOAT_EQ(awake->time(), 0.f);
}

TEST_F(EffectComponents, ParticlesWrittenBackKeepTheirNewSizesAndSeedsDiffer) {
    ParticleSystem* system = System();
    system->maxParticles = 2;
    system->Play();
    std::vector<Particle> particles;
    // The burst of 3 is cut to the maximum of 2. The check is an ASSERT because the lines below
    // index the second particle.
    ASSERT_EQ(system->GetParticles(particles), 2); // capped
    EXPECT_NE(particles[0].randomSeed, particles[1].randomSeed);
    particles[1].size = 7.f;
    // GetParticles fills the caller's vector; a changed size reaches the system only when the
    // particles are written back.
    system->SetParticles(particles, 2);
    std::vector<Particle> again;
    system->GetParticles(again);
    EXPECT_FLOAT_EQ(again[1].size, 7.f);
}

TEST_F(EffectComponents, SpriteFramesComeFromTheAtlasPrefixAndStepOnTheClock) {
    GameObject* o = GameObject::Create("figure");
    auto* sprite = o->AddComponent<UISprite>();
    sprite->atlas = std::make_shared<UIAtlas>();
    // Added out of order and with one name of another prefix, so the rebuilt list has to be both
    // filtered and sorted.
    for (const char* name : {"run_2", "idle_0", "run_0", "run_1"})
        sprite->atlas->AddSprite(UISpriteData{name, 0, 0, 1, 1});
    auto* animation = o->AddComponent<SpriteFrameAnimation>();
    animation->namePrefix = "run_";
    animation->RebuildSpriteList();
    EXPECT_EQ(animation->frames, (std::vector<std::string>{"run_0", "run_1", "run_2"}));
    // An index past the end wraps round: 7 modulo 3 frames is 1.
    animation->SetFrame(7);
    EXPECT_EQ(animation->Frame(), 1);
    EXPECT_EQ(sprite->spriteName, "run_1");

    animation->loop = false;
    animation->ResetToBeginning();
    animation->Play();
    // Eight frames a second moves one sprite frame per clock step.
    animation->framesPerSecond = 8.f;
    Frames(1);
    EXPECT_EQ(sprite->spriteName, "run_1");
    // More steps than frames are left: without looping the animation stays on the last sprite and
    // stops playing.
    Frames(5);
    EXPECT_EQ(sprite->spriteName, "run_2");
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(EffectComponents, SpringApproachesItsTargetThenSnapsAndReportsOnce) {
    GameObject* o = GameObject::Create("card");
    int finished = 0;
    SpringPosition* spring = SpringPosition::Begin(o, {100.f, 0.f, 0.f}, 15.f);
    spring->onFinished = [&finished] { ++finished; };
    Frames(1, 0.05);
    float first = o->LocalPosition().x;
    EXPECT_GT(first, 0.f);
    EXPECT_LT(first, 100.f);
    Frames(1, 0.05);
    EXPECT_GT(o->LocalPosition().x - first, 0.f);
    EXPECT_LT(o->LocalPosition().x - first, first); // slower as it nears
    Frames(60, 0.05);
    // An exact comparison: near the target the spring sets the position to it instead of creeping
    // closer for ever.
    EXPECT_EQ(o->LocalPosition().x, 100.f);
    // The spring switches itself off on arrival, and in all 60 frames it reports only once.
    EXPECT_FALSE(spring->Enabled());
    EXPECT_EQ(finished, 1);
    // A second begin reuses the component and moves again.
    EXPECT_EQ(SpringPosition::Begin(o, {0.f, 0.f, 0.f}, 15.f), spring);
    EXPECT_TRUE(spring->Enabled());
}

TEST_F(EffectComponents, AnimationsPlayOnceOrLoopAndAnimatorStatesReturnToTheDefault) {
    GameObject* o = GameObject::Create("unit");
    auto* clip = o->AddComponent<Animation>();
    clip->clipLength = 0.25f;
    EXPECT_TRUE(clip->isPlaying()); // plays when enabled
    // Three steps are 0.375 s, past the clip's 0.25 s.
    Frames(3);
    EXPECT_FALSE(clip->isPlaying());
    clip->wrapMode = AnimationWrap::Loop;
    clip->Play();
    Frames(5);
    EXPECT_TRUE(clip->isPlaying());
    clip->clips = {{"PressDown", 0.5f}};
    // A refused name returns false; Play with a known name also takes over that clip's name and
    // length.
    EXPECT_FALSE(clip->Play("PressUp")); // not one of its clips
    EXPECT_TRUE(clip->Play("PressDown"));
    EXPECT_EQ(clip->clipName, "PressDown");
    EXPECT_EQ(clip->clipLength, 0.5f);
    clip->wrapMode = AnimationWrap::Once;
    EXPECT_TRUE(clip->PlayBackward("PressDown")); // from the end back to the start
    EXPECT_EQ(clip->time(), 0.5f);
    // Backwards, two steps take the time from 0.5 to 0.25, and two more reach 0, which ends the
    // clip.
    Frames(2);
    EXPECT_EQ(clip->time(), 0.25f);
    Frames(2);
    EXPECT_FALSE(clip->isPlaying());

    // The speed scales the clip's clock, and 0 holds it where it stands.
    clip->Play("PressDown");
    clip->speed = 2.f;
    // Play started again from 0, and one step at double speed is 0.125 × 2 = 0.25.
    Frames(1);
    EXPECT_EQ(clip->time(), 0.25f);
    clip->speed = 0.f;
    Frames(2);
    EXPECT_EQ(clip->time(), 0.25f);
    EXPECT_TRUE(clip->isPlaying());
    clip->SetTime(9.f);
    EXPECT_EQ(clip->time(), 0.5f) << "a time past the end is the end";
    clip->speed = 1.f;
    clip->Stop();

    // A clip's events reach the object as the clip passes them; a clip played once ends
    // with its callback.
    int hits = 0, ends = 0;
    clip->RegisterMessage("Hit", [&hits](const std::any&) { ++hits; });
    clip->AddEvent("PressDown", 0.2f, "Hit");
    clip->onClipEnd = [&ends] { ++ends; };
    clip->Play("PressDown");
    // The first step ends at 0.125, short of the event at 0.2; the second ends at 0.25 and has
    // passed it.
    Frames(1);
    EXPECT_EQ(hits, 0);
    Frames(1);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(ends, 0);
    // Four steps make 0.5 s, the clip's full length. The end is reported once and the event is not
    // sent again.
    Frames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(hits, 1);

    // A clip's moves carry its children evenly from their start to their end place and
    // leave them there; a stopped clip leaves them where they are.
    GameObject* moved = GameObject::Create("moved", o);
    // Moves are stored by clip name, and each names a child with its start and end place.
    o->AddComponent<AnimationMoves>()->moves["PressDown"] = {{"moved", {0.f, 0.f, 0.f}, {-100.f, 20.f, 0.f}}};
    clip->Play("PressDown");
    Frames(2);
    EXPECT_FLOAT_EQ(moved->LocalPosition().x, -50.f) << "half of the clip";
    EXPECT_FLOAT_EQ(moved->LocalPosition().y, 10.f);
    Frames(3);
    EXPECT_EQ(moved->LocalPosition(), (Vector3{-100.f, 20.f, 0.f}));
    clip->Play("PressDown");
    Frames(1);
    clip->Stop();
    // The child is moved by hand after the stop; if the stopped clip still placed it, the 7 would
    // be overwritten.
    moved->SetLocalPosition({7.f, 0.f, 0.f});
    Frames(2);
    EXPECT_EQ(moved->LocalPosition().x, 7.f);

    // A clip's sizes scale a child the same way.
    GameObject* sized = GameObject::Create("sized", o);
    // The true at the end makes the two vectors scales instead of places. Half way from (1, 1, 1)
    // to (3, 2, 1) is (2, 1.5, 1).
    o->GetComponent<AnimationMoves>()->moves["PressDown"] = {
        {"sized", {1.f, 1.f, 1.f}, {3.f, 2.f, 1.f}, true}};
    clip->Play("PressDown");
    Frames(2);
    EXPECT_EQ(sized->LocalScale(), (Vector3{2.f, 1.5f, 1.f})) << "half of the clip";
    EXPECT_EQ(sized->LocalPosition(), Vector3{}) << "a size leaves the place alone";
    Frames(3);
    EXPECT_EQ(sized->LocalScale(), (Vector3{3.f, 2.f, 1.f}));

    auto* animator = o->AddComponent<Animator>();
    // The state added first is the default, to which a finished state without looping returns.
    animator->AddState("Base Layer.Idle", 1.f, true);
    animator->AddState("Base Layer.Attack", 0.25f);
    const int attack = Animator::StringToHash("Base Layer.Attack");
    animator->Play(attack);
    EXPECT_EQ(animator->currentStateHash(), attack);
    // A hash that matches no state changes nothing; the attack goes on.
    animator->Play(Animator::StringToHash("Base Layer.Unknown"));
    EXPECT_EQ(animator->currentStateHash(), attack);
    Frames(3);
    EXPECT_EQ(animator->currentStateHash(), Animator::StringToHash("Base Layer.Idle"));
}

TEST_F(EffectComponents, AnAnimatorStateHandsOverToItsNextStateAndItsMovesCarryTheChildrenMeanwhile) {
    GameObject* row = GameObject::Create("row");
    GameObject* extend = GameObject::Create("extend", row);
    auto* animator = row->AddComponent<Animator>();
    // Added first, so this is the default state that the row starts in.
    animator->AddHeldState("fold", 0.f);
    animator->AddStateThen("expanding", 0.5f, "expand");
    animator->AddHeldState("expand", 0.f);
    // No state is called nowhere, so this one has nothing to hand over to when its time is up.
    animator->AddStateThen("lost", 0.25f, "nowhere");
    auto* moves = row->AddComponent<AnimationMoves>();
    moves->moves["fold"] = {{"extend", {0.f, -15.f, 0.f}, {0.f, -15.f, 0.f}}};
    moves->moves["expanding"] = {{"extend", {0.f, -15.f, 0.f}, {0.f, -95.f, 0.f}}};
    moves->moves["expand"] = {{"extend", {0.f, -95.f, 0.f}, {0.f, -95.f, 0.f}}};
    Frames(1);
    EXPECT_EQ(extend->LocalPosition().y, -15.f) << "at rest in the default state";
    animator->Play(Animator::StringToHash("expanding"));
    // Applies the new state's moves without waiting for a frame, so the child is not seen at its
    // old place until the next update.
    moves->FollowAnimator();
    EXPECT_EQ(extend->LocalPosition().y, -15.f) << "placed at the state's start at once";
    Frames(2);
    EXPECT_EQ(animator->currentStateHash(), Animator::StringToHash("expanding"));
    // Two steps are half of 0.5 s: -15 + (-95 + 15) / 2 = -55.
    EXPECT_EQ(extend->LocalPosition().y, -55.f) << "half of the state, placed in the update";
    Frames(2);
    EXPECT_EQ(animator->currentStateHash(), Animator::StringToHash("expand")) << "not back to the default";
    EXPECT_EQ(extend->LocalPosition().y, -95.f);
    Frames(4);
    EXPECT_EQ(animator->currentStateHash(), Animator::StringToHash("expand")) << "it rests there";
    animator->Play(Animator::StringToHash("lost"));
    // Three steps are 0.375 s, past the 0.25 s of the state.
    Frames(3);
    EXPECT_EQ(animator->currentStateHash(), Animator::StringToHash("fold")) << "an unknown next: the default";
}

// Counts the animator's event messages sent to its object.
class EventCounter : public CloneableComponent<EventCounter> {
public:
    int stops = 0, resumes = 0;

protected:
    void Awake() override {
        // The names must match those given to AddEvent exactly, as messages are found by their
        // text.
        RegisterMessage("OnStop", [this](const std::any&) { ++stops; });
        RegisterMessage("OnResume", [this](const std::any&) { ++resumes; });
    }
};

TEST_F(EffectComponents, AnimatorEventsFireOncePerPassAndASpeedOfZeroHoldsTheClock) {
    GameObject* o = GameObject::Create("column");
    auto* counter = o->AddComponent<EventCounter>();
    auto* animator = o->AddComponent<Animator>();
    animator->AddState("Base Layer.March", 1.f, true);
    animator->AddEvent("Base Layer.March", 0.3f, "OnStop");
    animator->AddEvent("Base Layer.March", 0.9f, "OnResume");
    animator->AddEvent("Base Layer.Unknown", 0.5f, "OnStop"); // no such state: ignored
    Frames(3);                                                // 0.375 s
    EXPECT_EQ(counter->stops, 1);
    EXPECT_EQ(counter->resumes, 0);
    animator->speed = 0.f;
    // A whole second passes on the clock, yet the state stays at 0.375 and the event at 0.9 is not
    // reached.
    Frames(8);
    EXPECT_EQ(counter->resumes, 0);
    EXPECT_NEAR(animator->normalizedTime(), 0.375f, 1e-5f);
    animator->speed = 1.f;
    Frames(5); // 1.0 s: through the end and into the second pass
    EXPECT_EQ(counter->resumes, 1);
    Frames(3); // 1.375 s: the second pass stops again
    EXPECT_EQ(counter->stops, 2);
    // A looping state's normalized time starts again with each pass, so it is near 0.375 here and
    // not 1.375.
    EXPECT_LT(animator->normalizedTime(), 1.f);
}

TEST_F(EffectComponents, AHeldStateStaysAtItsEndWhileItsNormalizedTimeRunsPastOne) {
    GameObject* o = GameObject::Create("intro");
    auto* counter = o->AddComponent<EventCounter>();
    auto* animator = o->AddComponent<Animator>();
    animator->AddState("Base Layer.Idle", 1.f, true);
    animator->AddHeldState("Base Layer.Intro", 0.25f);
    animator->AddEvent("Base Layer.Intro", 0.2f, "OnStop");
    const int intro = Animator::StringToHash("Base Layer.Intro");
    animator->Play(intro);
    Frames(1);
    // One step is 0.125 of 0.25 s. Unlike a looping state, a held one keeps counting, so 0.5 s
    // gives 2.
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);
    Frames(3); // 0.5 s: twice its length
    EXPECT_EQ(animator->currentStateHash(), intro);
    EXPECT_NEAR(animator->normalizedTime(), 2.f, 1e-5f);
    EXPECT_EQ(counter->stops, 1) << "its events fire once, on the way to the end";
}

} // namespace
} // namespace Vek::Engine
