// A figure's clip follows its action and facing: the clip table, turns that keep the
// frame, new actions that restart, one-shot actions that complete once, frozen figures,
// fades that end exactly and hold while the battle's step is 0, the return from "hurt".

#include "battle/core/data/AvatarData.h"
#include "battle/core/units/Avatar.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/view/AvatarSprite.h"
#include "battle/view/EffectPlayer.h"
#include "battle/view/SpriteAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteRenderer.h"
#include "widgets/effects/ObjectEffects.h"

#include <cmath>

#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

// Checks how a figure turns an action name and a facing into the picture on screen, using clips
// built in memory. The helper below spreads an action's clips evenly round the circle and names
// frames by facing, then frame, so "idle2_1" tells both at once. In the fixture the model holds
// the action and the unit's rotation gives the facing; the figure's step picks the clip and the
// frame player's step puts a frame on the renderer. Clip and fade tests step those two by hand,
// while the scaling tests run the scene on a virtual clock.
AvatarAction Action(const std::string& name, int facings, int frames, bool loop) {
    AvatarAction action;
    action.action = name;
    action.frameTime = 0.1f;
    // Facings share the circle evenly: 4 of them lie 90 degrees apart and 8 lie 45 apart, so the
    // clip at index i faces i times this angle.
    action.deltaAngle = 360.0f / static_cast<float>(facings);
    for (int i = 0; i < facings; ++i) {
        SpriteAnimationClip clip;
        clip.actionName = name;
        clip.angle = static_cast<float>(i) * action.deltaAngle;
        clip.loop = loop;
        // Only clips past the half turn are mirrored, and the strict comparison leaves the half
        // turn itself out. Of 4 facings just index 3 (270 degrees) flips, because 2 * 2 is not
        // above 4; of 8 it is 5, 6 and 7; of 2 it is none.
        clip.flip = i * 2 > facings;
        for (int f = 0; f < frames; ++f)
            clip.frames.push_back(name + std::to_string(i) + "_" + std::to_string(f));
        action.clips.push_back(clip);
    }
    return action;
}

class FigureTest : public ::testing::Test {
protected:
    // The model is told "idle" before the looks arrive, so the first Frame() already finds an
    // action that has a clip.
    FigureTest() {
        clock = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
        BattleUtility::battleTime = clock;
        data = std::make_shared<AvatarData>("fig");
        data->avatarActions = {Action("idle", 4, 3, true), Action("run", 4, 4, true),
                               Action("attack", 4, 3, false), Action("hurt", 4, 2, false)};
        unit = Engine::GameObject::Create("unit");
        Engine::GameObject* holder = Engine::GameObject::Create("avatar", unit);
        model = holder->AddComponent<Avatar>();
        figure = AvatarSprite::MakeFigure(*holder, 0);
        renderer = figure->body->GetComponent<Engine::SpriteRenderer>();
        player = figure->body->GetComponent<SpriteAnimation>();
        figure->Follow(model);
        model->SetAction("idle");
        figure->ChangeAvatar(data);
    }
    // The clock pointer is static and outlives the test. This body runs before the members are
    // destroyed, so the pointer is cleared while the scene still exists.
    ~FigureTest() override { BattleUtility::battleTime = nullptr; }
    void Face(float degrees) { unit->SetLocalEulerAngles({0.0f, degrees, 0.0f}); }
    // One displayed frame of 0.1 s: the picture first, then its frame player.
    void Frame(float step = BattleTime::defaultTime, float frameTime = 0.1f) {
        // The figure goes first because it chooses the clip that the player then shows. After a
        // new action the first call shows frame 0 and the second frame 1. The two times are
        // separate: Frame(0.0f) stops the figure's own time but still gives the player its 0.1 s.
        figure->Step(step);
        player->Step(frameTime);
    }

    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the other members.
    Engine::Scene scene;
    BattleTime* clock = nullptr;
    std::shared_ptr<AvatarData> data;
    Engine::GameObject* unit = nullptr;
    Avatar* model = nullptr;
    Engine::SpriteRenderer* renderer = nullptr;
    SpriteAnimation* player = nullptr;
    AvatarSprite* figure = nullptr;
};

TEST(AvatarClipTable, FacingsPickTheirClipHalvesToEvenAndAFullTurnWraps) {
    const AvatarAction four = Action("idle", 4, 1, true);
    const AvatarAction eight = Action("idle", 8, 1, true);
    const struct {
        const AvatarAction& action;
        float angle;
        float clipAngle;
    } cases[] = {{four, 45, 0},   {four, 135, 180},  {four, 225, 180},   {four, 315, 0},    {four, 360, 0},
                 {four, 100, 90}, {eight, 22.5f, 0}, {eight, 67.5f, 90}, {eight, 200, 180}, {eight, 350, 0}};
    for (const auto& c : cases) {
        const SpriteAnimationClip* clip = c.action.GetSpriteAnimationClip(c.angle);
        ASSERT_NE(clip, nullptr) << c.angle;
        EXPECT_EQ(clip->angle, c.clipAngle) << c.angle << " of " << c.action.clips.size();
    }
    // Only the full turn wraps: -90 would be index -1, and 500 / 90 rounds to 6, beyond the one
    // index past the end that is accepted.
    EXPECT_EQ(four.GetSpriteAnimationClip(-90.0f), nullptr) << "outside the list: no clip, no read past it";
    EXPECT_EQ(four.GetSpriteAnimationClip(500.0f), nullptr);
}

TEST(FigureLooks, LooksGivenBeforeTheFigureWokeDrawFromTheirSheetOnceItWakes) {
    Engine::Scene scene;
    Engine::GameObject* hidden = Engine::GameObject::Create("hiddenPanel");
    // The parent is hidden before the figure is made under it, so the figure cannot wake until the
    // panel is shown. ChangeAvatar falls in between, and its sheet has to reach the frame player
    // on waking.
    hidden->SetActive(false);
    AvatarSprite* figure = AvatarSprite::MakeFigure(*Engine::GameObject::Create("lord", hidden), 30);
    auto looks = std::make_shared<AvatarData>("lordLooks");
    looks->sheet = std::make_shared<Engine::UIAtlas>();
    figure->ChangeAvatar(looks);
    hidden->SetActive(true);
    EXPECT_EQ(figure->body->GetComponent<SpriteAnimation>()->sheet, looks->sheet);
}

// A frame player beside an interface sprite widget (a map or window figure) shows its
// frames on the widget.
TEST(FigureLooks, AFramePlayerBesideASpriteWidgetShowsItsFramesThere) {
    Engine::Scene scene;
    Engine::GameObject* sprite = Engine::GameObject::Create("sprite");
    auto* widget = sprite->AddComponent<Engine::UISprite>();
    auto* player = sprite->AddComponent<SpriteAnimation>();
    player->sheet = std::make_shared<Engine::UIAtlas>();
    // The clip is copied out because the action is a temporary that dies with this statement,
    // whereas the player is given the clip's address and is stepped twice afterwards.
    SpriteAnimationClip clip = Action("idle", 1, 2, true).clips.front();
    player->Clip(&clip);
    player->Play();
    // A step of 0 shows the first frame without advancing; a step of one whole frameTime then
    // moves on by exactly one.
    player->Step(0.0f);
    EXPECT_EQ(widget->spriteName, "idle0_0");
    EXPECT_EQ(widget->atlas, player->sheet);
    player->Step(player->frameTime);
    EXPECT_EQ(widget->spriteName, "idle0_1");
}

// The left side is the right side's clip mirrored: its frames' orientation keeper turns
// them half round, which the painters draw mirrored.
TEST_F(FigureTest, FacingChoosesTheClipAndMirrorsTheLeftSide) {
    const auto* keeper = figure->body->GetComponent<Effects::Isometric>();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(figure->spriteIsometric, keeper);
    EXPECT_FALSE(keeper->isometric) << "upright and unturned, not tilted to an isometric map";
    Face(90.0f);
    Frame();
    EXPECT_EQ(player->Clip()->angle, 90.0f);
    EXPECT_FALSE(keeper->flip);
    Face(270.0f);
    Frame();
    EXPECT_EQ(player->Clip()->angle, 270.0f);
    EXPECT_TRUE(keeper->flip);
    // Mirroring in both places would cancel out and show the left side unmirrored.
    EXPECT_FALSE(renderer->flipX) << "the turn mirrors the frames, not the renderer as well";
}

// Both looks have an "idle" clip at angle 0, so name and angle alone cannot tell them apart. The
// frame count can: 5 in the new clip against 3 in the old one, whose memory goes with the old
// looks.
TEST_F(FigureTest, NewLooksForTheSameActionShowTheirOwnClipWhenTheOldLooksAreGone) {
    Frame();
    auto looks = std::make_shared<AvatarData>("newLooks");
    looks->avatarActions = {Action("idle", 2, 5, true)};
    data.reset(); // the figure held the last reference to the old looks
    figure->ChangeAvatar(looks);
    Frame();
    ASSERT_NE(player->Clip(), nullptr);
    EXPECT_EQ(player->Clip()->frames.size(), 5u);
}

// Two frames at 90 degrees reach index 1. The turn swaps the clip but the same frame still
// advances to 2, giving "idle2_2"; a restart would have shown "idle2_0". Changing the action does
// restart, at "run2_0".
TEST_F(FigureTest, ATurnKeepsTheFrameIndexAndANewActionRestarts) {
    Face(90.0f);
    Frame();
    Frame();
    EXPECT_EQ(player->currentFrame, 1);
    Face(180.0f);
    Frame();
    EXPECT_EQ(player->currentFrame, 2) << "the turn advanced at once in the new clip";
    EXPECT_EQ(renderer->sprite, "idle2_2");
    model->SetAction("run");
    Frame();
    EXPECT_EQ(player->currentFrame, 0);
    EXPECT_EQ(renderer->sprite, "run2_0");
}

TEST_F(FigureTest, AOneShotCompletesOnceAndHoldsItsLastFrame) {
    std::vector<std::string> completed;
    model->OnActionComplete.AddListener([&](const std::string& name) { completed.push_back(name); });
    model->SetAction("attack");
    // Ten frames make 1 s, over three times the 0.3 s the clip needs, so a completion reported
    // again on the held last frame would show up in the list.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(completed, std::vector<std::string>{"attack"});
    EXPECT_TRUE(figure->isActionComplete);
    EXPECT_EQ(renderer->sprite, "attack0_2");
}

TEST_F(FigureTest, AFrozenFigureShowsANewClipOnceAndDoesNotAdvance) {
    Frame();
    figure->Freeze();
    model->SetAction("run");
    Frame();
    EXPECT_EQ(renderer->sprite, "run0_0");
    Frame();
    Frame();
    EXPECT_EQ(renderer->sprite, "run0_0");
    figure->UnFreeze();
    Frame();
    // The thawed figure goes on from the frame it was frozen on, so the next picture is frame 1
    // and not frame 0 again.
    EXPECT_EQ(renderer->sprite, "run0_1");
}

TEST_F(FigureTest, AnUnknownActionShowsNoClipAndResetsTheScale) {
    Frame();
    model->SetAction("cheer");
    Frame();
    EXPECT_EQ(player->Clip(), nullptr);
    EXPECT_EQ(renderer->sprite, "");
    EXPECT_EQ(player->GetGameObject()->LocalScale().x, 1.0f);
}

TEST_F(FigureTest, FadesEndExactlyAtTheirTargetAndHoldWhileTheStepIsZero) {
    Frame();
    figure->FadeOut(0.5f, true);
    // Only the figure's step is 0 here; the frame player still advances, so the fade must take its
    // time from the battle's step.
    for (int i = 0; i < 10; ++i) Frame(0.0f);
    EXPECT_EQ(renderer->color.a, 1.0f) << "a paused battle holds the fade";
    int steps = 0;
    // The step limit turns a fade that never ends into a failed check instead of an endless loop.
    // The count carries on into the second loop, whose limit of 200 leaves that fade at least 100
    // steps.
    while (figure->fadeState != FadeState::None && steps < 100) {
        Frame();
        ++steps;
    }
    EXPECT_EQ(renderer->color.a, 0.0f);
    EXPECT_FALSE(renderer->enabledRendering) << "hidden at the end";
    EXPECT_LT(steps, 31);
    figure->FadeIn(0.5f);
    while (figure->fadeState != FadeState::None && steps < 200) {
        Frame();
        ++steps;
    }
    EXPECT_EQ(renderer->color.a, 1.0f);
}

TEST_F(FigureTest, AFadeNotLongerThanOneStepEndsAtOnce) {
    Frame();
    // The duration equals a single step, so the first step already has to land on the target and
    // clear the state.
    figure->FadeOut(BattleTime::defaultTime, false);
    Frame();
    EXPECT_EQ(renderer->color.a, 0.0f);
    EXPECT_EQ(figure->fadeState, FadeState::None);
}

TEST_F(FigureTest, AHitFlashPeaksAndEndsAtNormalBrightnessEvenWhenShorterThanItsHold) {
    Frame();
    renderer->material(std::make_shared<Engine::Material>("Battle/Avatar"));
    figure->PlayDamage(0.2f, 2.5f, 1.0f, 3.0f);
    float peak = 1.0f;
    for (int i = 0; i < 20 && figure->isPlayDamage; ++i) {
        Frame();
        peak = std::max(peak, renderer->material()->GetFloat("_Double", 1.0f));
    }
    EXPECT_FALSE(figure->isPlayDamage);
    // The brightness is sampled only once per step, so the highest value seen may lie slightly
    // under the true peak; hence the tolerance.
    EXPECT_NEAR(peak, 2.5f, 0.05f);
    EXPECT_EQ(renderer->material()->GetFloat("_Double"), 1.0f);
    figure->PlayDamage(BattleTime::defaultTime, 2.5f, 1.0f, 3.0f);
    for (int i = 0; i < 3; ++i) {
        Frame();
        // Checked on every frame because the reset at the end would cover up a NaN written midway.
        // The peak loop above cannot notice one either: std::max keeps its first argument when the
        // second is NaN.
        EXPECT_FALSE(std::isnan(renderer->material()->GetFloat("_Double", 1.0f)));
    }
    EXPECT_FALSE(figure->isPlayDamage);
    EXPECT_EQ(renderer->material()->GetFloat("_Double"), 1.0f);
}

TEST_F(FigureTest, HitsReturnToIdleThroughOneHandlerHoweverMany) {
    Frame();
    // Compared again after five hits: a handler added by each hit and left behind would raise the
    // count by 5.
    const std::size_t before = figure->OnActionComplete.ListenerCount();
    for (int hit = 0; hit < 5; ++hit) {
        figure->Hit({}, false);
        EXPECT_EQ(figure->action(), "hurt");
        // "hurt" is a one-shot of 2 frames at 0.1 s, so four displayed frames are enough for it to
        // complete and hand back to "idle".
        for (int i = 0; i < 4; ++i) Frame();
        EXPECT_EQ(figure->action(), "idle") << "hit " << hit;
    }
    EXPECT_EQ(figure->OnActionComplete.ListenerCount(), before);
}

TEST_F(FigureTest, AHitShowsHurtOnlyOverIdleOrTheBasicAttacksPostActionAndNotMidAwakenedCast) {
    struct Case {
        const char* action;
        bool castingAwakened;
        const char* after;
    } const cases[] = {
        {"idle", false, "hurt"}, {"attack1post", false, "hurt"},       {"skill1", false, "skill1"},
        {"idle", true, "idle"},  {"attack1post", true, "attack1post"},
    };
    for (const Case& c : cases) {
        // Each case sets its own starting action, so the result of the case before does not leak
        // in. No frame runs: Hit decides on the action's name alone, and "skill1" needs no clip in
        // the looks.
        figure->action(c.action);
        figure->Hit("attack1post", c.castingAwakened);
        EXPECT_EQ(figure->action(), c.after) << c.action << (c.castingAwakened ? " awakened" : "");
    }
}

// A figure shown again takes the clip of what it was told while hidden at once.
TEST_F(FigureTest, AFigureShownAgainTakesItsClipAtOnce) {
    Frame();
    figure->GetGameObject()->SetActive(false);
    figure->action("run");
    Face(90.0f);
    figure->GetGameObject()->SetActive(true);
    ASSERT_NE(player->Clip(), nullptr);
    EXPECT_EQ(player->Clip()->actionName, "run") << "without a frame in between";
    EXPECT_EQ(player->Clip()->angle, 90.0f);
}

TEST_F(FigureTest, AnAwakeningGrowsTheFigureAfterItsDelayAndKeepsTheSize) {
    std::shared_ptr<Engine::VirtualClockSource> time = Engine::Time::UseVirtualClock();
    // The growth runs on engine time, so whole scene frames are run rather than Frame(). The clock
    // has to advance first, or the frame would see no time pass.
    auto frame = [this, &time](double seconds) {
        time->Advance(seconds);
        scene.RunFrame();
    };
    frame(0.0);
    Engine::GameObject* object = figure->GetGameObject();
    // Grows to 1.25 over 0.3 s after a delay of 0.5 s. The frames below fall at 0.4 s (still
    // waiting), 0.65 s (halfway), 0.95 s (done since 0.8 s) and 1.95 s (size kept). scaleFactor()
    // gives the target at once, ahead of the visible size.
    figure->TweenScale(1.25f, 0.3f, 0.5f);
    EXPECT_EQ(figure->scaleFactor(), 1.25f);
    frame(0.4);
    EXPECT_EQ(object->LocalScale().x, 1.0f) << "nothing moves before the delay";
    frame(0.25);
    EXPECT_GT(object->LocalScale().x, 1.0f);
    EXPECT_LT(object->LocalScale().x, 1.25f);
    frame(0.3);
    EXPECT_FLOAT_EQ(object->LocalScale().x, 1.25f);
    frame(1.0);
    EXPECT_FLOAT_EQ(object->LocalScale().z, 1.25f);
    // Engine time is shared between tests, so the virtual clock is taken out again. The checks
    // above are all non-fatal, so a failure still reaches this line.
    Engine::Time::SetClockSource(nullptr);
}

TEST_F(FigureTest, TheEnlargeEmphasisGrowsAndShrinksTheBodyOverATenthOfASecond) {
    std::shared_ptr<Engine::VirtualClockSource> time = Engine::Time::UseVirtualClock();
    auto frame = [this, &time](double seconds) {
        time->Advance(seconds);
        scene.RunFrame();
    };
    frame(0.0); // the first frame starts the components
    Engine::GameObject* body = renderer->GetGameObject();
    figure->body = body;
    figure->Enlarge();
    // The layer changes at once in both directions; only the scale takes time. The body is thus on
    // top before it starts to grow, and back in its layer before it has shrunk.
    EXPECT_EQ(renderer->sortingOrder, static_cast<int>(EffectLayer::TOP));
    EXPECT_EQ(body->LocalScale().x, 1.0f) << "it grows, it does not jump";
    frame(0.05);
    EXPECT_GT(body->LocalScale().x, 1.0f);
    EXPECT_LT(body->LocalScale().x, AvatarSprite::ENLARGE_SCALE);
    // The total is 0.11 s, a little over the tenth of a second, so rounding cannot leave the
    // growth just short of its end.
    frame(0.06);
    EXPECT_FLOAT_EQ(body->LocalScale().x, AvatarSprite::ENLARGE_SCALE);
    figure->EnlargeComplete();
    EXPECT_EQ(renderer->sortingOrder, static_cast<int>(EffectLayer::PLAYER));
    frame(0.11);
    EXPECT_FLOAT_EQ(body->LocalScale().x, 1.0f);
    Engine::Time::SetClockSource(nullptr);
}

} // namespace
} // namespace Vek::Module::Battle
