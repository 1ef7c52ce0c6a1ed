// HP bars show on a change, hold and fade, and hold their phase while paused; effect
// objects sort their parts by name and keep one pause owner; shakes and the darkening
// run their times and end where they began; a full-screen text completes once after its
// time, also for a style it has no text for; the lightning harness links its targets
// one by one.

#include "battle/core/units/Avatar.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/view/DarkScreen.h"
#include "battle/view/EffectPlayer.h"
#include "battle/view/FullscreenText.h"
#include "battle/view/LightingChain.h"
#include "battle/view/ShakeScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "widgets/effects/ParticleEffects.h"
#include "widgets/effects/Shake.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

// Two components on one object work together: AvatarHpBar runs the phases and VekHpBar draws the
// fraction and the fade. Both are stepped by hand, with no scene frame involved.
class HpBarTest : public ::testing::Test {
protected:
    HpBarTest() {
        Engine::GameObject* object = Engine::GameObject::Create("HpBarGreen");
        drawn = object->AddComponent<VekHpBar>();
        drawn->bar = Engine::GameObject::Create("bar", object)->AddComponent<Engine::SpriteRenderer>();
        drawn->barbg = Engine::GameObject::Create("barbg", object)->AddComponent<Engine::SpriteRenderer>();
        bar = object->AddComponent<AvatarHpBar>();
        // The drawn bar and its two renderers exist before this call, since it writes the starting
        // fraction, 100 / 100 = 1, through to them.
        bar->InitHp(100.0, 100.0);
        drawn->Hide();
    }
    // The phase moves first and the drawing follows, so what a test reads after a step belongs to
    // the phase it reads.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            bar->Step(BattleTime::defaultTime);
            drawn->Step();
        }
    }
    bool Visible() const { return drawn->bar->enabledRendering; }

    Engine::Scene scene;
    VekHpBar* drawn = nullptr;
    AvatarHpBar* bar = nullptr;
};

TEST_F(HpBarTest, AChangeFadesInHoldsThreeSecondsAfterTheLastAndFadesOut) {
    bar->SetHp(50.0, 100.0);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(bar->state, AvatarHpBar::State::FADEIN);
    Steps(13);
    EXPECT_EQ(bar->state, AvatarHpBar::State::HOLD);
    EXPECT_FLOAT_EQ(drawn->bar->GetGameObject()->LocalScale().x, 0.5f);
    // The restart shows in the counts: the hold has run 60 steps before the second hit and 175
    // after it, 235 in all, yet 195 steps after that hit the bar is through hold and fade-out.
    // Without the restart it would have been idle long before the check.
    Steps(60);
    bar->SetHp(40.0, 100.0); // a hit during the hold starts it again
    Steps(175);
    EXPECT_EQ(bar->state, AvatarHpBar::State::HOLD);
    Steps(20);
    EXPECT_EQ(bar->state, AvatarHpBar::State::IDLE);
    EXPECT_FALSE(Visible());
}

TEST_F(HpBarTest, TheFractionAlreadyShownShowsNothingAndOutOfRangeFractionsClamp) {
    // 100 / 100 equals the fraction from InitHp, so no phase starts and the bar stays hidden.
    bar->SetHp(100.0, 100.0);
    EXPECT_FALSE(Visible());
    // 150 / 100 = 1.5 is cut to 1, and -10 / 100 = -0.1 below is raised to 0. A step is run before
    // each reading so that the drawing has caught up.
    bar->SetHp(150.0, 100.0);
    Steps(1);
    EXPECT_EQ(drawn->percent, 1.0f);
    bar->SetHp(-10.0, 100.0);
    Steps(1);
    EXPECT_EQ(drawn->percent, 0.0f);
}

TEST_F(HpBarTest, AMaximumOfZeroIsAFullBarAndAPausedBarHoldsItsPhase) {
    // 0 / 0 has no value as a number; the bar takes it as full instead of passing it on to the
    // scale.
    bar->InitHp(0.0, 0.0);
    EXPECT_EQ(drawn->percent, 1.0f);
    EXPECT_FALSE(Visible());
    // 30 / 60 = 0.5 differs from the full bar shown, so a fade-in starts. Five steps stop inside
    // it, as the first test needs 13 to be sure of its end.
    bar->SetHp(30.0, 60.0);
    Steps(5);
    const float alpha = drawn->bar->color.a;
    // Steps still calls both components, so the flag alone has to hold the bar. 100 steps would
    // otherwise carry it well past the fade-in.
    bar->paused = true;
    Steps(100);
    EXPECT_EQ(drawn->bar->color.a, alpha);
    EXPECT_EQ(bar->state, AvatarHpBar::State::FADEIN);
}

TEST_F(HpBarTest, AFadeOfNoLengthEndsAtOnce) {
    // A length of zero leaves nothing to divide the elapsed time by, so the first step must go
    // straight to full alpha and on to the hold.
    bar->fadeInCdMax = 0.0f;
    bar->SetHp(20.0, 100.0);
    Steps(1);
    EXPECT_EQ(drawn->bar->color.a, 1.0f);
    EXPECT_EQ(bar->state, AvatarHpBar::State::HOLD);
}

TEST(EffectPlayerTest, PartsTakeTheirLayerByNameAndPauseOwnersHoldTheEffect) {
    Engine::Scene scene;
    Engine::GameObject* effect = Engine::GameObject::Create("fx");
    // The prefix picks the order: "u_", "l_" and "t_" have their own, and a name with none of
    // them, such as "spark", gets 1.
    const struct {
        const char* name;
        int layer;
    } parts[] = {{"u_flare", 2}, {"l_ring", 0}, {"t_text", 5}, {"spark", 1}};
    std::vector<Engine::SpriteRenderer*> renderers;
    for (const auto& part : parts)
        renderers.push_back(
            Engine::GameObject::Create(part.name, effect)->AddComponent<Engine::SpriteRenderer>());
    // Here the ending counts and not the prefix. The system is playing before the pause, so there
    // is something to stop and to continue.
    auto* flow = Engine::GameObject::Create("smoke_t", effect)->AddComponent<Engine::ParticleSystem>();
    flow->Play();
    auto* animator = Engine::GameObject::Create("glow", effect)->AddComponent<Engine::Animator>();
    auto* animation = Engine::GameObject::Create("swing", effect)->AddComponent<Engine::Animation>();
    auto* player = effect->AddComponent<EffectPlayer>();
    // The parts are sorted and the master is found by the end of this first frame, so neither can
    // be read before it.
    scene.RunFrame();
    for (std::size_t i = 0; i < renderers.size(); ++i)
        EXPECT_EQ(renderers[i]->sortingOrder, parts[i].layer) << parts[i].name;
    EXPECT_EQ(player->master, flow) << "the \"_t\" system ends the effect";

    // The first pause makes 3 the owner. A second pause by 5 changes nothing, so only 3 can let
    // the effect go on; else one holder could end another's pause.
    player->Pause(3, false);
    player->Pause(5, false);
    EXPECT_EQ(player->pauseIndex, 3);
    EXPECT_TRUE(flow->isPaused());
    EXPECT_EQ(animator->speed, 0.0f) << "animators hold";
    EXPECT_EQ(animation->speed, 0.0f) << "animations hold";
    player->Resume(5);
    EXPECT_TRUE(player->isPaused) << "not the owner";
    player->Resume(3);
    EXPECT_FALSE(player->isPaused);
    EXPECT_FALSE(flow->isPaused());
    EXPECT_EQ(animator->speed, 1.0f);
    EXPECT_EQ(animation->speed, 1.0f);
    // -1 is an owner like any other and not a mark for "nobody": a paused hero uses it in the next
    // test.
    player->Pause(-1, false);
    EXPECT_EQ(player->pauseIndex, -1);
    player->Resume(-1);
    EXPECT_FALSE(player->isPaused);
}

// A paused hero holds the effects playing on it and under it; resumed, they go on. A battle
// run for its logic only has none to hold.
TEST(EffectPlayerTest, APausedHeroHoldsTheEffectsOnIt) {
    Engine::Scene scene;
    // The hero reaches the view only through this static hook; it is cleared at the end so that no
    // later test pauses visuals by it.
    HeroAI::pauseVisuals = &EffectPlayer::PauseAllUnder;
    auto* hero = Engine::GameObject::Create("hero")->AddComponent<HeroAI>();
    auto* own = Engine::GameObject::Create("fx_own", hero->GetGameObject())->AddComponent<EffectPlayer>();
    // A plain object between hero and effect: the pause has to search the whole subtree and not
    // just the direct children.
    Engine::GameObject* holder = Engine::GameObject::Create("holder", hero->GetGameObject());
    auto* nested = Engine::GameObject::Create("fx_nested", holder)->AddComponent<EffectPlayer>();
    auto* elsewhere = Engine::GameObject::Create("fx_elsewhere")->AddComponent<EffectPlayer>();
    hero->Pause();
    EXPECT_TRUE(own->isPaused);
    EXPECT_TRUE(nested->isPaused);
    EXPECT_FALSE(elsewhere->isPaused) << "not on the hero";
    EXPECT_EQ(own->pauseIndex, -1);
    hero->Resume();
    EXPECT_FALSE(own->isPaused);
    EXPECT_FALSE(nested->isPaused);
    // The flag is global, so it is set around this one call and put back before anything is
    // checked.
    BattleUtility::LogicOnly = true;
    hero->Pause();
    BattleUtility::LogicOnly = false;
    EXPECT_FALSE(own->isPaused) << "logic only";
    // The hero itself was paused even in logic only, so it is resumed to leave it as it was.
    hero->Resume();
    HeroAI::pauseVisuals = nullptr;
}

// An effect that carries its own reorder component keeps the orders that one gives.
TEST(EffectPlayerTest, AnOwnReorderComponentKeepsItsOrders) {
    Engine::Scene scene;
    Engine::GameObject* effect = Engine::GameObject::Create("fx");
    auto* part = Engine::GameObject::Create("u_flare", effect)->AddComponent<Engine::SpriteRenderer>();
    auto* reorder = effect->AddComponent<Effects::ReorderParticle>();
    // The part is listed with the reorder component by hand. Both components are on the effect
    // when the frame runs, so the frame decides whose order wins.
    reorder->upFxLayerRenderers = {part};
    effect->AddComponent<EffectPlayer>();
    scene.RunFrame();
    EXPECT_EQ(part->sortingOrder, Effects::ReorderParticle::kUpFxOrder) << "not TOP by its name";
}

TEST(ShakeScreenTest, TwoShakesRunAsTheLongerAndEndAtTheStartEvenAfterAPause) {
    Engine::Scene scene;
    Engine::GameObject* camera = Engine::GameObject::Create("camera");
    // A place away from zero on each axis, so a shake that ended at the origin instead of the
    // start would be found.
    camera->SetPosition({3.0f, 4.0f, 5.0f});
    auto* shake = camera->AddComponent<ShakeScreen>();
    shake->camera = camera;
    // The arguments are the time and the delay: 0.5 s after 0.1 s, then 1 s after none. Merged
    // they take the larger of each, 1.0 + 0.1 = 1.1 s; run apart they would end at 0.6 s and 1.0
    // s.
    shake->Shake(0.5f, 0.1f);
    shake->Shake(1.0f, 0.0f);
    int steps = 0;
    bool moved = false;
    // The bound of 200 steps turns a shake that never ends into a failed check instead of a hang.
    while (shake->state != ShakeScreen::State::IDLE && steps < 200) {
        shake->Step(BattleTime::defaultTime);
        moved = moved || camera->Position().x != 3.0f;
        if (steps == 20) {
            const Engine::Vector3 held = camera->Position();
            // A step of no time is put in midway and not counted in the total; it must neither
            // jolt the camera nor bring it back.
            shake->Step(0.0f);
            EXPECT_EQ(camera->Position().x, held.x) << "a paused battle holds the shaken place";
        }
        ++steps;
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(steps * BattleTime::defaultTime, 1.1f, 2 * BattleTime::defaultTime)
        << "the longer time after the longer delay";
    EXPECT_EQ(camera->Position().x, 3.0f);
    EXPECT_EQ(camera->Position().y, 4.0f);
    EXPECT_EQ(camera->Position().z, 5.0f);
}

TEST(DarkScreenTest, EnterFadesInToSixtyPercentHoldsAndFadesOut) {
    Engine::Scene scene;
    Engine::GameObject* object = Engine::GameObject::Create("dark");
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
    auto* dark = object->AddComponent<DarkScreen>();
    EXPECT_FALSE(sprite->enabledRendering);
    // A darkening of no length is refused, so the sprite is not switched on for it.
    dark->Enter(0.0f);
    EXPECT_EQ(dark->state, DarkScreen::State::IDLE);
    dark->Enter(1.0f);
    EXPECT_TRUE(sprite->enabledRendering);
    const float dt = 0.05f;
    int steps = 0;
    // The step that changes the state is counted too: 0.2 s / 0.05 s = 4 steps to fade and a fifth
    // to switch, 0.25 s in all.
    for (; dark->state == DarkScreen::State::FADEIN; ++steps) dark->Step(dt);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.6f);
    EXPECT_NEAR(steps * dt, 0.25f, dt + 0.001f) << "0.2 s of fade-in, then the switch";
    // 1 s is 20 steps of 0.05 s; two steps of slack cover the switch and rounding in the summed
    // times.
    for (steps = 0; dark->state == DarkScreen::State::HOLD; ++steps) dark->Step(dt);
    EXPECT_NEAR(steps * dt, 1.0f, 2 * dt);
    // 0.1 s is 2 steps and the switch a third, so 3 x 0.05 = 0.15 s.
    for (steps = 0; dark->state == DarkScreen::State::FADEOUT; ++steps) dark->Step(dt);
    EXPECT_NEAR(steps * dt, 0.15f, dt + 0.001f) << "0.1 s of fade-out, then the switch";
    EXPECT_FALSE(sprite->enabledRendering);
}

TEST(FullscreenTextTest, ATextShowsOverItsMaskForItsTimeAndCompletesOnce) {
    Engine::Scene scene;
    Engine::GameObject* object = Engine::GameObject::Create("banner");
    auto* text = object->AddComponent<FullscreenText>();
    text->darkMask = Engine::GameObject::Create("mask", object);
    text->darkMask->SetActive(false);
    Engine::GameObject* prefab = Engine::GameObject::Create("word", object);
    prefab->SetActive(false);
    // One entry, so style 0 has a text of 1 s and style 7 lies beyond the list.
    text->entries = {{prefab, 1.0f}};
    int completed = 0;
    for (int style : {0, 7}) {
        SCOPED_TRACE(style);
        text->compelet = [&completed] { ++completed; };
        text->PlayFullscreenText(style);
        EXPECT_TRUE(text->darkMask->ActiveSelf());
        if (style == 0) {
            ASSERT_NE(text->playText, nullptr);
            EXPECT_TRUE(text->playText->ActiveSelf());
            EXPECT_EQ(text->playText->Parent(), object);
            EXPECT_EQ(text->playText->LocalScale().x, 320.0f);
            for (int i = 0; i < 19; ++i) text->Step(0.05f);
            // The twentieth step brings the time to 1 s and completes the text.
            EXPECT_EQ(completed, 0) << "0.95 s of its 1 s";
            text->Step(0.05f);
        } else {
            EXPECT_EQ(text->playText, nullptr) << "no text for a style without an entry";
            // A style without a text completes on its first step. A caller that waits for the
            // completion would otherwise wait for good under the dark mask.
            text->Step(0.05f);
        }
        // The counter runs on over both styles: 1 after the first and 2 after the second.
        EXPECT_EQ(completed, style == 0 ? 1 : 2);
        EXPECT_FALSE(text->darkMask->ActiveSelf());
        EXPECT_EQ(text->playText, nullptr);
        // Two more seconds, longer than the text's own time, would show a callback that is called
        // again.
        for (int i = 0; i < 40; ++i) text->Step(0.05f);
        EXPECT_EQ(completed, style == 0 ? 1 : 2) << "once";
    }
}

TEST(LightingChainTest, EachLinkRunsFromOneTargetToTheNextAfterTheDelay) {
    // Frames take their time from this clock, so the link delay can be checked to the millisecond.
    // It is global and is taken out again at the end.
    std::shared_ptr<Engine::VirtualClockSource> time = Engine::Time::UseVirtualClock();
    Engine::Scene scene;
    auto* harness = Engine::GameObject::Create("harness")->AddComponent<LightingChain>();
    Engine::GameObject* line = Engine::GameObject::Create("line");
    line->AddComponent<Engine::LineRenderer>();
    // The templates are switched off, so they are not drawn and the count below passes over them.
    line->SetActive(false);
    Engine::GameObject* hit = Engine::GameObject::Create("spark");
    hit->SetActive(false);
    harness->lighteningPrefab = line;
    harness->lighteningDamagePrefab = hit;
    // Places 3 apart let the x of a line's end tell which target it reaches.
    for (float x : {0.0f, 3.0f, 6.0f}) {
        Engine::GameObject* target = Engine::GameObject::Create("target");
        target->SetPosition({x, 0.0f, 0.0f});
        harness->targets.push_back(target);
    }
    // Only the middle target can shake; the last one is struck without the component, so the chain
    // has to work with both.
    harness->targets[1]->AddComponent<Effects::Shake>();
    // Counts active root objects that carry a line, in scene order; the checks below take the
    // newest link as the last one.
    auto links = [&scene] {
        std::vector<Engine::LineRenderer*> shown;
        for (Engine::GameObject* root : scene.Roots())
            if (root->ActiveSelf())
                if (auto* renderer = root->GetComponent<Engine::LineRenderer>()) shown.push_back(renderer);
        return shown;
    };
    auto frame = [&scene, &time](double seconds) {
        time->Advance(seconds);
        scene.RunFrame();
    };
    frame(0.0);
    harness->CreateLightening();
    frame(0.016);
    ASSERT_EQ(links().size(), 1u);
    EXPECT_EQ(links()[0]->positions.at(0).x, 0.0f);
    EXPECT_EQ(links()[0]->positions.at(1).x, 3.0f);
    EXPECT_EQ(harness->targets[1]->ChildCount(), 1u) << "the spark on the struck target";
    // 0.05 s after the first link there is still one, and 0.06 s later, at 0.11 s, there are two,
    // so the delay lies between these times.
    frame(0.05);
    EXPECT_EQ(links().size(), 1u) << "the next link waits its delay";
    frame(0.06);
    ASSERT_EQ(links().size(), 2u);
    EXPECT_EQ(links()[1]->positions.at(1).x, 6.0f);

    auto* alone = Engine::GameObject::Create("alone")->AddComponent<LightingChain>();
    alone->lighteningPrefab = line;
    alone->targets = {harness->targets[0]};
    alone->CreateLightening();
    // 0.2 s is longer than the link delay, so a second link would have shown by now. The two
    // counted are those of the first chain.
    frame(0.2);
    EXPECT_EQ(links().size(), 2u) << "one target makes no chain";
    Engine::Time::SetClockSource(nullptr);
}

} // namespace
} // namespace Vek::Module::Battle
