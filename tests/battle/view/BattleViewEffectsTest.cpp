// What the presenter hands the view of a shown battle: a visual on a unit is an effect
// object whose parts sort by name, which holds while its hero is paused and ends when
// its frames have played; the view's presenter is the battle's until the world goes. A
// standing link shows after its delay, follows both units and goes with either. A
// reinforcement's banner holds the battle until the banner has gone. The battle's one
// call pauses every effect it shows under one owner.

#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/AvatarData.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/scene/BattleWorld.h"
#include "battle/core/units/Avatar.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/LineAligner.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/view/AvatarSprite.h"
#include "battle/view/BattleView.h"
#include "battle/view/EffectPlayer.h"
#include "battle/view/FullscreenText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "widgets/effects/Shake.h"

#include <gtest/gtest.h>
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Vek::Module::Battle {
namespace {

// The one-off visual is found under the unit and not returned, so the test looks it up again
// whenever it may have ended.
TEST(BattleViewEffectsTest, AVisualSortsHoldsWithItsPausedHeroAndEndsWhenPlayed) {
    Engine::Scene scene;
    // The clock is an object of the scene while the pointer to it is static, so each test here
    // sets it first and clears it before the scene goes.
    BattleUtility::battleTime = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
    auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
    world->SetEnabled(false); // the view alone runs here
    // From here on BattlePresenter::Current() is the view's presenter; the simulation's calls go
    // through it and no longer to the headless one.
    BattleView* view = BattleView::Install(*world, nullptr);
    EXPECT_EQ(dynamic_cast<HeadlessPresenter*>(&BattlePresenter::Current()), nullptr)
        << "the view's presenter";
    auto* unit = Engine::GameObject::Create("unit")->AddComponent<UnitAI>();
    Engine::GameObject::Create("avatar", unit->GetGameObject())->AddComponent<Avatar>();
    // The disabled world does not gather its units, so the list is filled by hand.
    world->allUnits = {unit};

    // Without a record the visual still gets an effect object with a "u_" part, which is enough
    // for sorting, pausing and ending to be checked.
    BattlePresenter::Current().Visual(nullptr, *unit);
    EffectPlayer* effect = unit->GetGameObject()->GetComponentInChildren<EffectPlayer>();
    ASSERT_NE(effect, nullptr);
    scene.RunFrame();
    auto* part = effect->GetGameObject()->GetComponentInChildren<Engine::SpriteRenderer>();
    EXPECT_EQ(part->sortingOrder, static_cast<int>(EffectLayer::TOP)) << "a \"u_\" part draws over the units";

    unit->isPaused(true);
    // 60 frames is more than the 40 within which the resumed effect must be gone, so it can have
    // lasted only because of the pause.
    for (int i = 0; i < 60; ++i) scene.RunFrame();
    EXPECT_TRUE(view->FigureOf(*unit)->isPaused);
    ASSERT_NE(unit->GetGameObject()->GetComponentInChildren<EffectPlayer>(), nullptr) << "held by the pause";
    EXPECT_TRUE(unit->GetGameObject()->GetComponentInChildren<EffectPlayer>()->isPaused);

    unit->isPaused(false);
    int frames = 0;
    // The effect is looked up on each pass, since a stored pointer would be left hanging once it
    // is destroyed. The bound of 100 keeps an effect that never ends from hanging the test.
    while (unit->GetGameObject()->GetComponentInChildren<EffectPlayer>() != nullptr && frames < 100) {
        scene.RunFrame();
        ++frames;
    }
    // 4 x 0.08 = 0.32 s is about 20 frames of 1/60 s; 40 leaves room for the start and the
    // removal.
    EXPECT_LT(frames, 40) << "four frames of 0.08 s";
    EXPECT_FALSE(view->FigureOf(*unit)->isPaused);

    // Destroyed at once and not at the end of a frame, so the presenter has to be given back
    // within this call.
    Engine::Object::DestroyImmediate(world->GetGameObject());
    EXPECT_NE(dynamic_cast<HeadlessPresenter*>(&BattlePresenter::Current()), nullptr) << "headless again";
    BattleUtility::battleTime = nullptr;
}

// A hero's figure wears its record's look; a legend its legend look once the optional
// package has brought it, else the plain one.
TEST(BattleViewEffectsTest, ALegendWearsItsLegendLookWhenItWasLoaded) {
    Engine::Scene scene;
    auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
    world->SetEnabled(false);
    BattleView* view = BattleView::Install(*world, nullptr);
    const auto plain = std::make_shared<AvatarData>("hero_101");
    const auto legend = std::make_shared<AvatarData>("hero_101_shen");
    HeroData loaded, unloaded;
    // Both records have the plain look, and only the first has the legend look as well.
    for (HeroData* record : {&loaded, &unloaded}) record->assetLoader.SetAsset(plain);
    loaded.assetLoaderEx.SetAsset(legend);
    // The legend look needs both the flag and the loaded asset. With one of them missing, as in
    // the second and third case, the hero falls back to plain and never to no look.
    struct Case {
        const char* name;
        const HeroData* record;
        bool isLegend;
        std::shared_ptr<AvatarData> looks;
    } const cases[] = {{"legend", &loaded, true, legend},
                       {"legend without its look", &unloaded, true, plain},
                       {"plain hero", &loaded, false, plain}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The heroes hang under the world and go with it at the end.
        auto* hero = Engine::GameObject::Create(c.name, world->GetGameObject())->AddComponent<HeroAI>();
        Engine::GameObject::Create("avatar", hero->GetGameObject())->AddComponent<Avatar>();
        // Record and flag are set before the figure is asked for, because it takes its look from
        // them.
        hero->unitData = c.record;
        hero->isLegend = c.isLegend;
        AvatarSprite* figure = view->FigureOf(*hero);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->avatarData, c.looks);
    }
    Engine::Object::DestroyImmediate(world->GetGameObject());
}

// A fighting unit whose one-shot attack, recovery or hurt has played stands idle again; a
// unit out of the fight, a looping action and a one-shot still playing keep their action.
TEST(BattleViewEffectsTest, AFightersPlayedAttackOrRecoveryGoesBackToIdle) {
    Engine::Scene scene;
    BattleUtility::battleTime = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
    auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
    world->SetEnabled(false); // the view alone runs here
    BattleView* view = BattleView::Install(*world, nullptr);
    // One facing; the one-shots are five pictures of 0.1 s.
    auto looks = std::make_shared<AvatarData>("fig");
    // The two names that end in "post" are the recoveries; idle and run are the looping actions.
    for (const std::string name : {"idle", "run", "attack", "attackpost", "skill1post"}) {
        AvatarAction action;
        action.action = name;
        action.frameTime = 0.1f;
        action.deltaAngle = 360.0f;
        SpriteAnimationClip clip;
        clip.actionName = name;
        clip.loop = name == "idle" || name == "run";
        // Five pictures of 0.1 s take 0.5 s, which is 30 frames of 1/60 s. They all bear the
        // action's name, as no picture is looked at here.
        clip.frames.assign(5, name);
        action.clips.push_back(clip);
        looks->avatarActions.push_back(action);
    }
    // The frames to run and the action expected then. 60 frames are twice the length of a
    // one-shot, while 10 frames, about 0.17 s, end within it.
    struct Case {
        const char* action;
        UnitState state;
        int frames;
        const char* after;
    };
    // The battle clock's frames are 1/60 s: a one-shot has played after 30 of them.
    const Case cases[] = {
        {"attackpost", UnitState::COMBAT, 60, "idle"},      {"skill1post", UnitState::COMBAT, 60, "idle"},
        {"attack", UnitState::COMBAT, 60, "idle"},          {"attack", UnitState::COMBAT, 10, "attack"},
        {"attackpost", UnitState::CHASE, 60, "attackpost"}, {"run", UnitState::COMBAT, 60, "run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " after " + std::to_string(c.frames));
        auto* unit = Engine::GameObject::Create("unit")->AddComponent<UnitAI>();
        Engine::GameObject::Create("avatar", unit->GetGameObject())->AddComponent<Avatar>();
        // The list is replaced on each pass, so it does not keep the unit destroyed at the end of
        // the pass before while frames run.
        world->allUnits = {unit};
        unit->state(c.state);
        AvatarSprite* figure = view->FigureOf(*unit);
        // The looks come first, since the action is searched for in them.
        figure->ChangeAvatar(looks);
        figure->SetAction(c.action, true);
        for (int i = 0; i < c.frames; ++i) scene.RunFrame();
        EXPECT_EQ(figure->action(), c.after);
        Engine::Object::DestroyImmediate(unit->GetGameObject());
    }
    // The last unit is already destroyed; its pointer is taken out before the world is torn down.
    world->allUnits.clear();
    Engine::Object::DestroyImmediate(world->GetGameObject());
    BattleUtility::battleTime = nullptr;
}

// A tracked visual follows its object's place and facing, and hides and shows as told.
TEST(BattleViewEffectsTest, ATrackedVisualFollowsItsObjectsPlaceAndFacingAndHidesAsTold) {
    Engine::Scene scene;
    BattleUtility::battleTime = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
    auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
    world->SetEnabled(false); // the view alone runs here
    BattleView::Install(*world, nullptr);
    auto* shot = Engine::GameObject::Create("shot")->AddComponent<UnitAI>();
    world->allUnits = {shot};
    FxData arrow;
    arrow.name = "arrow";
    // The visual is tied to the object's id and not to a pointer, and the later show and hide
    // calls find it by the same id.
    BattlePresenter::Current().TrackedVisual(&arrow, shot->uniqueId, {});
    // The visual's object lies under the world, named "fx_" and the record's name.
    Engine::GameObject* shown = world->GetGameObject()->FindChild("fx_arrow");
    ASSERT_NE(shown, nullptr);
    BattlePresenter::Current().ShowTrackedVisual(shot->uniqueId, false);
    EXPECT_FALSE(shown->ActiveSelf());
    // The object moves while its visual is hidden. The visual has to follow all the same, or it
    // would come back at the old place when shown again.
    shot->GetGameObject()->SetPosition({3.0f, 1.0f, 2.0f});
    shot->GetGameObject()->SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    scene.RunFrame();
    EXPECT_EQ(shown->Position(), (Engine::Vector3{3.0f, 1.0f, 2.0f}));
    EXPECT_EQ(shown->LocalEulerAngles().y, 45.0f);
    // Showing and hiding act within the call; no frame is needed between call and check.
    BattlePresenter::Current().ShowTrackedVisual(shot->uniqueId, true);
    EXPECT_TRUE(shown->ActiveSelf());
    world->allUnits.clear();
    Engine::Object::DestroyImmediate(world->GetGameObject());
    BattleUtility::battleTime = nullptr;
}

// A projectile drawn as an avatar is a figure of its visual's avatar asset that turns to face
// its flight as the battle camera sees it, clockwise from screen-up: flying away from the
// viewer is up the screen (360, the first clip), to the right 90, towards the viewer 180,
// to the left 270. A visual whose asset is no avatar flies as the plain visual.
TEST(BattleViewEffectsTest, AnAvatarProjectileTurnsItsFigureToFaceItsFlightOnScreen) {
    // The yaw of the flying object goes in, and two things are read back: the angle on the screen
    // and the clip that the figure picked for it.
    Engine::Scene scene;
    BattleUtility::battleTime = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
    auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
    world->SetEnabled(false);
    // The battle camera looks down onto the field from above the viewer's side.
    world->battleCamera = Engine::GameObject::Create("camera", world->GetGameObject());
    // Tilted down by 50 degrees and not turned, so right on the screen is world +x and up on the
    // screen is world +z.
    world->battleCamera->SetLocalEulerAngles({50.0f, 0.0f, 0.0f});
    BattleView::Install(*world, nullptr);
    auto* shot = Engine::GameObject::Create("shot")->AddComponent<UnitAI>();
    world->allUnits = {shot};
    auto figureData = std::make_shared<AvatarData>("fx_arrow_avatar");
    // Steps of 90 degrees with clips at 0, 90, 180 and 270 fill the circle, so each of the four
    // flights has a clip of its own.
    AvatarAction flight{.action = "idle", .deltaAngle = 90.0f};
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f})
        flight.clips.push_back({.actionName = "idle", .angle = angle, .frames = {"arrow"}});
    figureData->avatarActions = {flight};
    FxData arrow;
    arrow.name = "arrow";
    // The avatar asset in the record makes the visual a figure; the record at the end has none.
    arrow.assetLoader.SetAsset(figureData);
    BattlePresenter::Current().TrackedAvatar(&arrow, shot->uniqueId, {});
    Engine::GameObject* shown = world->GetGameObject()->FindChild("fx_arrow");
    ASSERT_NE(shown, nullptr);
    auto* figure = shown->GetComponent<AvatarSprite>();
    ASSERT_NE(figure, nullptr) << "the visual is a figure";
    struct Case {
        float yaw;
        float angle;
        float clip;
    };
    // Yaw 0 flies along +z, up the screen, which is reported as 360 and not 0. It must still pick
    // the clip at 0, so the choice has to wrap round the circle.
    for (const Case& c : {Case{0.0f, 360.0f, 0.0f}, Case{90.0f, 90.0f, 90.0f}, Case{180.0f, 180.0f, 180.0f},
                          Case{270.0f, 270.0f, 270.0f}}) {
        shot->GetGameObject()->SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
        // Two frames for each yaw give the new facing time to reach the figure and then its clip.
        scene.RunFrame();
        scene.RunFrame();
        EXPECT_NEAR(figure->angle, c.angle, 0.01f) << "flying at yaw " << c.yaw;
        // The clip's angle is a value taken from the table and can be compared exactly; the one
        // before it is computed and gets a tolerance.
        EXPECT_EQ(figure->avatarAnagle, c.clip) << "flying at yaw " << c.yaw;
    }
    FxData plain;
    plain.name = "plain";
    // The same call with a record that holds no avatar asset: a visual is still made and found by
    // its name, but without a figure on it.
    BattlePresenter::Current().TrackedAvatar(&plain, shot->uniqueId, {});
    shown = world->GetGameObject()->FindChild("fx_plain");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponent<AvatarSprite>(), nullptr);
    world->allUnits.clear();
    Engine::Object::DestroyImmediate(world->GetGameObject());
    BattleUtility::battleTime = nullptr;
}

// A visual an effect keeps (a buff group's, a shield's) is a glow under the unit's figure
// that plays on until the simulation destroys it.
TEST(BattleViewEffectsTest, AKeptVisualGlowsUnderTheUnitUntilItsEffectEndsIt) {
    // Real time would make five seconds of frames slow and uneven, so the clock is advanced by
    // hand. It is global and is taken out at the end.
    const std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    Engine::Scene scene;
    BattleUtility::battleTime = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
    auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
    world->SetEnabled(false);
    BattleView::Install(*world, nullptr);
    auto* unit = Engine::GameObject::Create("unit")->AddComponent<UnitAI>();
    FxData fx;
    fx.name = "Guard";
    // Unlike the one-off visual, this one is returned: the caller keeps it and has to destroy it.
    // The unit has no avatar child and is not in the world's list, and the visual works without
    // either.
    Engine::GameObject* kept = BattlePresenter::Current().LastingVisual(&fx, *unit);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Parent(), unit->GetGameObject());
    EXPECT_EQ(kept->Name(), "fx_Guard");
    // The reference turns false once the object is destroyed, so it can still be asked when the
    // plain pointer may no longer be used.
    const Engine::Ref<Engine::GameObject> held(kept);
    // 300 / 60 = 5 s, many times the life of a one-off visual.
    for (int i = 0; i < 300; ++i) {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    ASSERT_TRUE(held) << "still shown after five seconds";
    auto* glow = kept->GetComponentInChildren<Engine::SpriteRenderer>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->sortingOrder, static_cast<int>(EffectLayer::BOTTOM)) << "under the figure";
    // Destroy takes effect with the frame that follows, which is why one is run before the
    // reference is checked.
    Engine::Object::Destroy(kept);
    scene.RunFrame();
    EXPECT_FALSE(held);
    Engine::Object::DestroyImmediate(world->GetGameObject());
    BattleUtility::battleTime = nullptr;
    Engine::Time::SetClockSource(nullptr);
}

// A strike's visual whose record asks for it ends when its caster's action is broken or
// the caster dies; any other visual plays on.
TEST(BattleViewEffectsTest, ACastersVisualEndsWithABreakOrTheCastersDeathWhenItsRecordSaysSo) {
    // The record's flag, the event sent (death or broken action) and whether the visual should
    // then be gone.
    struct Case {
        const char* name;
        bool clears;
        bool byDeath;
        bool gone;
    };
    const Case cases[] = {
        {"broken action", true, false, true},
        {"death", true, true, true},
        {"a record that keeps it", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scene and world, so no visual or handler is carried over into the
        // next one.
        Engine::Scene scene;
        BattleUtility::battleTime = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
        auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
        world->SetEnabled(false);
        BattleView::Install(*world, nullptr);
        auto* target = Engine::GameObject::Create("target")->AddComponent<UnitAI>();
        Engine::GameObject::Create("avatar", target->GetGameObject())->AddComponent<Avatar>();
        auto* caster = Engine::GameObject::Create("caster")->AddComponent<HeroAI>();
        world->allUnits = {target, caster};
        FxData fx;
        fx.isBreakOrDieClearEffect = c.clears;
        // Adds up the handlers on both events, since either of them can end the visual.
        const auto heard = [caster] {
            return caster->OnDie.ListenerCount() + caster->OnBreakAction.ListenerCount();
        };
        // Counted before the visual exists, so handlers that others put on the caster do not
        // disturb the comparison.
        const std::size_t before = heard();
        // The visual stands on the target although the caster's events end it, so it does not go
        // just because its own parent did.
        BattlePresenter::Current().CasterVisual(&fx, *target, *caster);
        ASSERT_NE(target->GetGameObject()->GetComponentInChildren<EffectPlayer>(), nullptr);
        if (c.byDeath)
            caster->OnDie.Dispatch(caster);
        else
            caster->OnBreakAction.Dispatch(caster);
        scene.RunFrame();
        EXPECT_EQ(target->GetGameObject()->GetComponentInChildren<EffectPlayer>() == nullptr, c.gone);
        // One event fired, but the handler on the other must go as well; left behind, it would
        // later act on a visual that is gone. The record that keeps its visual must leave nothing
        // extra either.
        EXPECT_EQ(heard(), before) << "both handlers are dropped together";
        Engine::Object::DestroyImmediate(world->GetGameObject());
        BattleUtility::battleTime = nullptr;
    }
}

TEST(BattleViewEffectsTest, ALinkShowsAfterItsDelayFollowsBothUnitsAndGoesWithEither) {
    Engine::Scene scene;
    BattleUtility::battleTime = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
    auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
    world->SetEnabled(false);
    BattleView::Install(*world, nullptr);
    auto* from = Engine::GameObject::Create("from")->AddComponent<UnitAI>();
    auto* to = Engine::GameObject::Create("to")->AddComponent<UnitAI>();
    to->GetGameObject()->SetPosition({4.0f, 0.0f, 0.0f});
    FxData look;
    look.name = "chain";
    FxData end;
    // A link is known by the address of its key and not by the value, so the same variable has to
    // be used to unlink.
    const int key = 0;
    // The link has a visual at the second unit and none at the first.
    BattlePresenter::Current().Link(&key, *from, *to, look, nullptr, &end);
    // Finds the line by name on each call, since it may have gone, and includes inactive objects.
    // A record without a template names its line "Missing_" and the record's name.
    auto lineOf = [world] {
        for (auto* line : world->GetGameObject()->GetComponentsInChildren<Engine::LineRenderer>(true))
            if (line->GetGameObject()->Name() == "Missing_chain") return line;
        return static_cast<Engine::LineRenderer*>(nullptr);
    };
    // After one frame the line object exists but is not drawn, and the end's visual has not been
    // made yet: both wait for the delay.
    scene.RunFrame();
    ASSERT_NE(lineOf(), nullptr);
    EXPECT_FALSE(lineOf()->Enabled()) << "not before its delay";
    EXPECT_EQ(to->GetGameObject()->GetComponentInChildren<EffectPlayer>(), nullptr);
    int frames = 0;
    // The length of the delay is not fixed here, only that it ends within 200 frames.
    while (!lineOf()->Enabled() && frames < 200) {
        scene.RunFrame();
        ++frames;
    }
    ASSERT_TRUE(lineOf()->Enabled());
    EXPECT_NE(to->GetGameObject()->GetComponentInChildren<EffectPlayer>(), nullptr) << "the end's visual";
    EXPECT_EQ(from->GetGameObject()->GetComponentInChildren<EffectPlayer>(), nullptr)
        << "none asked at the start";
    // The line is stood between the two units by its aligner and follows them.
    const auto* aligner = lineOf()->GetComponent<LineAligner>();
    ASSERT_NE(aligner, nullptr);
    EXPECT_EQ(aligner->start.Get(), from->GetGameObject());
    EXPECT_EQ(aligner->end.Get(), to->GetGameObject());
    // Moved in x and z after the line is up. Point 1 belongs to the second unit and must go along,
    // while point 0 stays with the first.
    to->GetGameObject()->SetPosition({6.0f, 0.0f, 2.0f});
    scene.RunFrame();
    EXPECT_NEAR(lineOf()->WorldPosition(1).x, 6.0f, 1e-4f);
    EXPECT_NEAR(lineOf()->WorldPosition(1).z, 2.0f, 1e-4f);
    EXPECT_NEAR(lineOf()->WorldPosition(0).x, 0.0f, 1e-4f);

    BattlePresenter::Current().Unlink(&key);
    // The frame lets the removal of the line and of the end's visual take effect.
    scene.RunFrame();
    EXPECT_EQ(lineOf(), nullptr);
    EXPECT_EQ(to->GetGameObject()->GetComponentInChildren<EffectPlayer>(), nullptr)
        << "its visuals go with it";

    // The same key is used again, which works because the first link under it has been taken down.
    BattlePresenter::Current().Link(&key, *from, *to, look, nullptr, nullptr);
    scene.RunFrame();
    ASSERT_NE(lineOf(), nullptr);
    // The unit goes while the line still waits for its delay, so a link that was never drawn has
    // to clean up too.
    Engine::Object::DestroyImmediate(to->GetGameObject());
    // Two frames leave room for the link to notice the missing unit and for its line to be
    // removed.
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_EQ(lineOf(), nullptr) << "a link whose unit is gone goes too";
    Engine::Object::DestroyImmediate(world->GetGameObject());
    BattleUtility::battleTime = nullptr;
}

// The line is the object of its own visual record: named by its template, leaving the first
// unit at the record's offset (turned about on side 1) and meeting the second at the effect
// place of the second end's visual; each end's visual stands at its own effect place.
TEST(BattleViewEffectsTest, ALinksLineTakesItsNameAndEndsFromItsVisualRecords) {
    struct Case {
        const char* what;
        const char* asset;
        int side;
        bool withEnds;
        const char* name;
        Engine::Vector3 start, end;
    };
    // Side 1 turns the start by half a circle about the vertical: x and z change sign and y stays.
    // The end for a unit 2 high is its body at 1.0 plus the offset {0, 0.5, 0.25}, so {0, 1.5,
    // 0.25}; the third case passes no end records, so that offset does not enter.
    const Case cases[] = {
        {"template, side 0",
         "fx_soulchain",
         0,
         true,
         "fx_soulchain",
         {0.3f, 1.2f, 0.4f},
         {0.0f, 1.5f, 0.25f}},
        {"template, side 1",
         "fx_soulchain",
         1,
         true,
         "fx_soulchain",
         {-0.3f, 1.2f, -0.4f},
         {0.0f, 1.5f, 0.25f}},
        {"no template, no end visuals",
         "",
         0,
         false,
         "Missing_chain",
         {0.3f, 1.2f, 0.4f},
         {0.0f, 0.5f, 0.0f}},
    };
    // Compares with a small tolerance, as a turned offset need not come out exactly.
    const auto near = [](Engine::Vector3 a, Engine::Vector3 b) {
        return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f && std::abs(a.z - b.z) < 1e-5f;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Scene scene;
        BattleUtility::battleTime = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
        auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
        world->SetEnabled(false);
        BattleView::Install(*world, nullptr);
        auto* from = Engine::GameObject::Create("from")->AddComponent<UnitAI>();
        // Side and heights are set before the link is made, because the offsets are worked out
        // from them.
        from->side = c.side;
        from->height = 2.0f;
        auto* to = Engine::GameObject::Create("to")->AddComponent<UnitAI>();
        to->height = 2.0f;
        to->GetGameObject()->SetPosition({4.0f, 0.0f, 1.0f});
        FxData look;
        look.name = "chain";
        // With a template in the record the line's object is named after it; "chain" is used only
        // where there is none.
        look.assetLoader.assetGUID = c.asset;
        look.positionOffset = {0.3f, 1.2f, 0.4f};
        FxData atFrom;
        atFrom.name = "start";
        // The end's own place on the unit: head is the full height, 2.0, and body is half of it,
        // 1.0.
        atFrom.position = EffectPosition::HEAD;
        FxData atTo;
        atTo.name = "end";
        atTo.position = EffectPosition::BODY;
        atTo.positionOffset = {0.0f, 0.5f, 0.25f};
        const int key = 0;
        BattlePresenter::Current().Link(&key, *from, *to, look, c.withEnds ? &atFrom : nullptr,
                                        c.withEnds ? &atTo : nullptr);
        // The line and its offsets are there as soon as Link returns, before a frame has run; only
        // the drawing waits.
        Engine::GameObject* line = world->GetGameObject()->FindChild(c.name);
        ASSERT_NE(line, nullptr);
        const auto* aligner = line->GetComponent<LineAligner>();
        ASSERT_NE(aligner, nullptr);
        EXPECT_TRUE(near(aligner->startOffset, c.start));
        EXPECT_TRUE(near(aligner->endOffset, c.end));
        // The end visuals are looked for only once the line is drawn, since they come with it.
        for (int frame = 0; frame < 200 && !line->GetComponent<Engine::LineRenderer>()->Enabled(); ++frame)
            scene.RunFrame();
        if (c.withEnds) {
            Engine::GameObject* shownFrom = from->GetGameObject()->FindChild("fx_start");
            Engine::GameObject* shownTo = to->GetGameObject()->FindChild("fx_end");
            ASSERT_NE(shownFrom, nullptr);
            ASSERT_NE(shownTo, nullptr);
            // The first end has no offset, so its visual stands at the bare head place. The line
            // does not start there: it leaves from the offset in its own record.
            EXPECT_TRUE(near(shownFrom->LocalPosition(), {0.0f, 2.0f, 0.0f})) << "the head of the first";
            // The second end's visual stands where the line meets the unit, so one value serves
            // for both.
            EXPECT_TRUE(near(shownTo->LocalPosition(), c.end));
        }
        Engine::Object::DestroyImmediate(world->GetGameObject());
        BattleUtility::battleTime = nullptr;
    }
}

TEST(BattleViewEffectsTest, ABannerHoldsTheBattleUntilItHasGoneAndOtherHoldsPass) {
    Engine::Scene scene;
    BattleUtility::battleTime = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
    auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
    world->SetEnabled(false);
    // The camera is set before the view is installed, and the view then has its full-screen text.
    // It is a root object of its own and does not go with the world.
    world->battleCamera = Engine::GameObject::Create("rig");
    BattleView* view = BattleView::Install(*world, nullptr);
    ASSERT_NE(view->fullscreenText, nullptr);
    int released = 0;
    // The arguments are the kind of hold, its style and what to call when it is over. The callback
    // stands for the battle going on, so each path has to call it exactly once.
    BattlePresenter::Current().Hold("Wait", "1", [&released] { ++released; });
    EXPECT_EQ(released, 1) << "not a banner: passes at once";
    BattlePresenter::Current().Hold("Banner", "1", [&released] { ++released; });
    // Unchanged, since this callback is kept until the text has played out.
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(view->fullscreenText->IsPlaying());
    ASSERT_NE(view->fullscreenText->playText, nullptr);
    while (view->fullscreenText->IsPlaying()) view->fullscreenText->Step(0.1f);
    EXPECT_EQ(released, 2);
    // The style is no number and so picks no text. One step is enough to release; a battle held
    // here for good could not go on.
    BattlePresenter::Current().Hold("Banner", "not a style", [&released] { ++released; });
    view->fullscreenText->Step(0.1f);
    EXPECT_EQ(released, 3) << "an unknown style shows nothing and still releases";
    // The pointer is copied out first, as it cannot be read from the world once that is destroyed.
    Engine::GameObject* rig = world->battleCamera;
    Engine::Object::DestroyImmediate(world->GetGameObject());
    Engine::Object::DestroyImmediate(rig);
    BattleUtility::battleTime = nullptr;
}

TEST(BattleViewEffectsTest, TheBattlesPauseCallReachesEveryEffectUnderOneOwner) {
    Engine::Scene scene;
    BattleUtility::battleTime = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
    // No view is installed yet, so there is no pauser to call and the owner 3 is not remembered
    // for later.
    BattleUtility::Pause_ResumeFxDataPrefab(true, 3); // headless: nothing to pause, no harm
    auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
    world->SetEnabled(false);
    BattleView::Install(*world, nullptr);
    auto* unit = Engine::GameObject::Create("unit")->AddComponent<UnitAI>();
    world->allUnits = {unit};
    // The two effects lie in different places: this one under a unit that is a root object, the
    // next under the battle's own object. The pause has to search both.
    BattlePresenter::Current().Visual(nullptr, *unit);
    auto* loose =
        Engine::GameObject::Create("loose", BattleUtility::BattleObject())->AddComponent<EffectPlayer>();
    EffectPlayer* onUnit = unit->GetGameObject()->GetComponentInChildren<EffectPlayer>();
    ASSERT_NE(onUnit, nullptr);
    BattleUtility::Pause_ResumeFxDataPrefab(true, 3);
    for (const EffectPlayer* effect : {onUnit, loose}) {
        EXPECT_TRUE(effect->isPaused);
        EXPECT_EQ(effect->pauseIndex, 3);
    }
    // The resume goes to each effect, and each compares the owner it stored, 3, with the 5 given.
    BattleUtility::Pause_ResumeFxDataPrefab(false, 5);
    EXPECT_TRUE(onUnit->isPaused) << "another owner's resume is ignored";
    BattleUtility::Pause_ResumeFxDataPrefab(false, 3);
    EXPECT_FALSE(onUnit->isPaused);
    EXPECT_FALSE(loose->isPaused);
    // The pauser is static, so it has to be dropped with the view or the next battle's pause would
    // call into a destroyed one.
    Engine::Object::DestroyImmediate(world->GetGameObject());
    EXPECT_FALSE(BattleUtility::effectPauser) << "the view takes its pauser with it";
    BattleUtility::Clear();
    BattleUtility::battleTime = nullptr;
}

// A chain of four units draws its three jumps one after the other, `jumpDelay` apart: a
// bolt from one unit's anchor (taken when the chain starts) to the next, the flash on the
// struck unit and the shake of its figure; the bolts go after their time. A unit that
// is gone skips its jump's drawing but the chain still waits; one unit draws nothing,
// and a chain without lightning record draws nothing either.
TEST(BattleViewEffectsTest, AChainDrawsOneJumpPerDelayWithItsBoltFlashAndShake) {
    // The checks count bolts at exact times, so the clock is advanced by hand, one frame of 1/60 s
    // at a time.
    const std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    Engine::Scene scene;
    BattleUtility::battleTime = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
    auto* world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
    world->SetEnabled(false);
    BattleView* view = BattleView::Install(*world, nullptr);
    std::vector<UnitAI*> units;
    // The units stand at x = 0, 2, 4 and 6. With a height of 2 the body anchor is at y = 1, so the
    // first bolt runs from {0, 1, 0} to {2, 1, 0}.
    for (int i = 0; i < 4; ++i) {
        auto* unit = Engine::GameObject::Create("unit" + std::to_string(i))->AddComponent<UnitAI>();
        Engine::GameObject::Create("avatar", unit->GetGameObject())->AddComponent<Avatar>();
        unit->GetGameObject()->SetPosition({static_cast<float>(i * 2), 0.0f, 0.0f});
        unit->height = 2.0f;
        // Called for its effect: it makes the unit's figure, whose shake is looked up later.
        view->FigureOf(*unit);
        units.push_back(unit);
    }
    FxData bolt;
    bolt.position = EffectPosition::BODY;
    FxData flash;
    flash.space = EffectSpace::Self;
    ChainData data;
    data.chainFxData = &bolt;
    data.damageFxData = &flash;
    // The delay is shorter than the 0.4 s that a bolt lives, so neighbours overlap: the bolts last
    // from 0 to 0.4, 0.25 to 0.65 and 0.5 to 0.9 s.
    data.jumpDelay = 0.25f;
    // A flash on the unit's own space takes the bolt under the unit it starts from too.
    const std::vector<Engine::Ref<UnitAI>> present(units.begin(), units.end());
    // Gathers the bolts under the world and then under each unit, in unit order, so the last one
    // starts from the farthest unit. A destroyed unit is skipped through its reference, which lets
    // this be used after one has gone.
    const auto bolts = [world, &present] {
        std::vector<Engine::LineRenderer*> all =
            world->GetGameObject()->GetComponentsInChildren<Engine::LineRenderer>();
        for (const Engine::Ref<UnitAI>& unit : present)
            if (unit)
                for (auto* line : unit->GetGameObject()->GetComponentsInChildren<Engine::LineRenderer>())
                    all.push_back(line);
        return all;
    };
    // Reads the plain unit pointers, so it may be used only while all four units exist.
    const auto flashes = [&units] {
        int count = 0;
        for (const UnitAI* unit : units)
            count += static_cast<int>(unit->GetGameObject()->GetComponentsInChildren<EffectPlayer>().size());
        return count;
    };
    // The search includes inactive objects and the result is the component's own switch. It reads
    // a plain unit pointer too and needs a figure made before.
    const auto shaking = [&units](std::size_t i) {
        return units[i]->GetGameObject()->GetComponentInChildren<Effects::Shake>(true)->Enabled();
    };
    // Rounds to whole frames: 0.25 x 60 + 0.5 = 15.5 gives 15 frames, and 1 s gives 60.
    const auto run = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            clock->Advance(1.0 / 60.0);
            scene.RunFrame();
        }
    };

    BattlePresenter::Current().ChainLightning({units.begin(), units.end()}, 0.4f, &data);
    // The clock has not moved, so the first jump is drawn without any time passing.
    scene.RunFrame();
    ASSERT_EQ(bolts().size(), 1u) << "the first jump at once";
    EXPECT_EQ(bolts()[0]->positions[0], (Engine::Vector3{0.0f, 1.0f, 0.0f})) << "the body of the first unit";
    EXPECT_EQ(bolts()[0]->positions[1], (Engine::Vector3{2.0f, 1.0f, 0.0f}));
    EXPECT_EQ(flashes(), 1) << "the flash stands under the struck unit";
    ASSERT_NE(units[1]->GetGameObject()->GetComponentInChildren<EffectPlayer>(), nullptr);
    EXPECT_TRUE(shaking(1));
    EXPECT_FALSE(shaking(2));
    // The last unit is moved while the chain runs; its bolt must still end at x = 6 and not at 20.
    units[3]->GetGameObject()->SetPosition({20.0f, 0.0f, 0.0f}); // the anchors were taken at the start
    run(0.25);
    ASSERT_EQ(bolts().size(), 2u) << "the second jump one delay later";
    EXPECT_TRUE(shaking(2));
    // Now at 0.5 s: the first bolt ended at 0.4 s and the third has just started, so the count of
    // two stands for the second and the third.
    run(0.25);
    std::vector<Engine::LineRenderer*> drawn = bolts();
    ASSERT_EQ(drawn.size(), 2u) << "the first bolt has gone after 0.4 s";
    EXPECT_EQ(drawn.back()->positions[1], (Engine::Vector3{6.0f, 1.0f, 0.0f}));
    // Ends at 1.5 s, well after the last bolt's 0.9 s.
    run(1.0);
    EXPECT_TRUE(bolts().empty());
    EXPECT_FALSE(shaking(3)) << "the shake ends with the bolt";

    // The second unit is gone: the first jump draws nothing and the second waits one delay.
    units[3]->GetGameObject()->SetPosition({6.0f, 0.0f, 0.0f});
    std::vector<const UnitAI*> broken(units.begin(), units.end());
    BattlePresenter::Current().ChainLightning(broken, 0.4f, &data);
    // Destroyed after the chain has started and before its second jump, which would leave from
    // this unit. The first bolt hangs under the unit it starts from and so outlives the one it
    // struck.
    Engine::Object::DestroyImmediate(units[1]->GetGameObject());
    scene.RunFrame();
    // The first jump was drawn when the chain started, before the unit went.
    run(0.25);
    // The one bolt is still the first, which lasts until 0.4 s. Had the second jump been drawn
    // there would be two.
    EXPECT_EQ(bolts().size(), 1u) << "the jump from the gone unit draws nothing";
    run(0.25);
    // One bolt again, but another: the first ended at 0.4 s and this is the jump from the third
    // unit to the fourth at 0.5 s. Had the chain not waited for the skipped jump, it would have
    // come at 0.25 s.
    EXPECT_EQ(bolts().size(), 1u) << "the third jump, after the second's wait";

    // Lets the last bolt run out, so that what the final check finds can come only from the two
    // calls below.
    run(1.0);
    BattlePresenter::Current().ChainLightning({units[0]}, 0.4f, &data);
    // The record is changed between the calls: the single unit is tried with a lightning record,
    // the pair without one, so each call has just one reason to draw nothing.
    data.chainFxData = nullptr;
    BattlePresenter::Current().ChainLightning({units[0], units[2]}, 0.4f, &data);
    scene.RunFrame();
    EXPECT_TRUE(bolts().empty()) << "one unit, or no lightning record: nothing drawn";
    Engine::Object::DestroyImmediate(world->GetGameObject());
    BattleUtility::battleTime = nullptr;
    Engine::Time::SetClockSource(nullptr);
}

} // namespace
} // namespace Vek::Module::Battle
