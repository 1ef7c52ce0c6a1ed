// A shown battle and a headless one are the same battle. Each fixture runs from one
// seed twice with the same cut-scenes (at each enemy's death, delayed, and at the win):
// shown, the recording presenter holds every cut-scene item for some frames, the
// player opens the pause dialog and the game goes to the background for a while, and
// side A's heads and lord are cast by hand; headless, the presenter shows nothing and
// the recorded casts are replayed at their steps. Both give the same digest at every
// step, the same result and the same stars; and a shown battle switched to its quick
// result at a step, even with a cut-scene on screen, ends as a headless run switched there.

#include "BattleRun.h"

#include "battle/ai/effects/EffectUtils.h"
#include "battle/ai/effects/ReliefEffect.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/legion/Legion.h"
#include "battle/core/legion/ReliefTroopController.h"
#include "battle/core/model/BattlePause.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/units/Troop.h"
#include "battle/core/world/BattleHolds.h"
#include "battle/core/world/BattleTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace Vek::Module::Battle {
namespace {

using Testing::BattleRun;
using Testing::CastByHand;
using Testing::RunOptions;

constexpr int kBudget = 12000;

struct Scenes {
    Scenes() {
        CinemaStepData bubble;
        bubble.target = CinemaStepTarget::Alliances;
        CinemaStepData face;
        face.dialogType = DialogType::Face;
        face.target = CinemaStepTarget::Enemies;
        face.bustId = 7;
        atDeath.occasion = EffectOccasion::Die;
        atDeath.target = EffectTarget::Caster;
        atDeath.CinemaSteps = {bubble, face};
        atWin.occasion = EffectOccasion::BattleWin;
        atWin.target = EffectTarget::Caster;
        atWin.CinemaSteps = {face};
    }
    // Every enemy of a wave plays its scene when it dies, side A's heroes theirs at the win.
    void Attach(BattleRun& run) {
        run.world->OnInitLegionCompete = [this, &run] { AttachTo(run); };
        run.world->OnBattleNext = [this, &run] { pendingWave = &run; };
    }
    void AttachTo(BattleRun& run) {
        for (HeroAI* hero : run.world->legionA->heroes) hero->initBuff->effects.push_back(&atWin);
        AttachWave(run);
    }
    void AttachWave(BattleRun& run) {
        if (run.world->legionB != nullptr)
            for (HeroAI* hero : run.world->legionB->heroes) hero->initBuff->effects.push_back(&atDeath);
    }
    CinemaEffectData atDeath;
    CinemaEffectData atWin;
    BattleRun* pendingWave = nullptr;
};

struct Outcome {
    std::vector<std::uint64_t> digests;
    bool win = false;
    int star = 0;
    std::shared_ptr<BattleReplayVO> replay;
    int holds = 0;
    int suspendedFrames = 0;
};

Outcome Shown(const char* fixture, std::int32_t seed) {
    auto presenter = std::make_shared<RecordingPresenter>();
    presenter->holdFrames = 4;
    BattlePresenter::Use(presenter);
    Outcome out;
    {
        Scenes scenes;
        BattleRun run(
            {.fixture = fixture, .seed = seed, .logicOnly = false, .autoPlayA = false, .saveReplay = true});
        scenes.Attach(run);
        std::set<int> due = {120, 260, 400, 650, 900};
        run.beforeDigest = [&run, &due] { CastByHand(run, due, 300); };
        for (int frame = 0; run.ends == 0 && frame < kBudget; ++frame) {
            presenter->Tick();
            // The pause dialog for 12 frames, and the background for 9.
            if (frame == 200) run.world->GlobalPause(BattlePauseType::BattleUIPause);
            if (frame == 212) run.world->GlobalResume(BattlePauseType::BattleUIPause);
            if (frame == 500) run.world->GlobalPause(BattlePauseType::LoadingPause);
            if (frame == 509) run.world->GlobalResume(BattlePauseType::LoadingPause);
            if (BattleHolds::Suspended()) ++out.suspendedFrames;
            run.world->Frame();
            if (scenes.pendingWave != nullptr && run.world->legionB != nullptr &&
                run.world->state() == BattleState::INIT) {
                scenes.AttachWave(run);
                scenes.pendingWave = nullptr;
            }
        }
        EXPECT_EQ(run.ends, 1) << "the shown battle ends";
        out.digests = run.digests;
        out.win = run.vo.resultVO.isWin;
        out.star = run.vo.resultVO.star;
        out.replay = run.vo.replayVO;
    }
    out.holds = presenter->Count("Hold");
    BattlePresenter::Use(nullptr);
    return out;
}

Outcome Headless(const char* fixture, std::int32_t seed, std::shared_ptr<BattleReplayVO> replay) {
    Outcome out;
    Scenes scenes;
    // A replay plays no side by itself, as the battle service sets it up: every recorded cast,
    // either side's, comes from the replay.
    BattleRun run({.fixture = fixture,
                   .seed = seed,
                   .autoPlayA = false,
                   .autoPlayB = false,
                   .replay = std::move(replay)});
    scenes.Attach(run);
    for (int frame = 0; run.ends == 0 && frame < kBudget; ++frame) {
        run.world->Frame();
        if (scenes.pendingWave != nullptr && run.world->legionB != nullptr &&
            run.world->state() == BattleState::INIT) {
            scenes.AttachWave(run);
            scenes.pendingWave = nullptr;
        }
    }
    EXPECT_EQ(run.ends, 1) << "the headless battle ends";
    EXPECT_FALSE(BattleHolds::Suspended()) << "headless, nothing is ever held";
    out.digests = run.digests;
    out.win = run.vo.resultVO.isWin;
    out.star = run.vo.resultVO.star;
    return out;
}

struct Fixture {
    const char* name;
    bool castsByHand; // the duel's heroes carry no active skill
};

class OneBattleTest : public ::testing::TestWithParam<Fixture> {};

TEST_P(OneBattleTest, ShownWithHoldsPausesAndHandCastsIsTheHeadlessReplay) {
    const Outcome shown = Shown(GetParam().name, 41);
    ASSERT_TRUE(shown.replay);
    EXPECT_GT(shown.holds, 0) << "cut-scenes were shown";
    EXPECT_GT(shown.suspendedFrames, 0) << "and held the battle";
    EXPECT_EQ(!shown.replay->steps.empty(), GetParam().castsByHand) << "casts were made by hand";
    const Outcome headless = Headless(GetParam().name, 41, shown.replay);
    // The first step that differs names the fault better than the lengths.
    for (std::size_t i = 0; i < std::min(shown.digests.size(), headless.digests.size()); ++i)
        ASSERT_EQ(headless.digests[i], shown.digests[i]) << "step " << i;
    ASSERT_EQ(headless.digests.size(), shown.digests.size());
    EXPECT_EQ(headless.win, shown.win);
    EXPECT_EQ(headless.star, shown.star);
}

TEST_P(OneBattleTest, AQuickResultAtStepNEndsAsAHeadlessRunSwitchedAtStepN) {
    constexpr std::size_t kSwitch = 450;
    auto switched = [](bool shown) {
        auto presenter = std::make_shared<RecordingPresenter>();
        presenter->holdFrames = 6;
        if (shown) BattlePresenter::Use(presenter);
        Scenes scenes;
        BattleRun run({.fixture = GetParam().name, .seed = 43, .logicOnly = !shown});
        scenes.Attach(run);
        for (int frame = 0; run.digests.size() < kSwitch && run.ends == 0 && frame < kBudget; ++frame) {
            presenter->Tick();
            run.world->Frame();
        }
        // A cut-scene may be on screen at the switch: the settled rest waits for no view.
        run.world->_qrCycles = kBudget;
        run.world->SettleHeadless();
        run.Frames(1);
        BattlePresenter::Use(nullptr);
        return std::make_tuple(run.digests, run.vo.resultVO.isWin, run.vo.resultVO.star);
    };
    EXPECT_EQ(switched(true), switched(false));
}

// Relief troops called in by side A at step 200 (one to a free cell, one to a cell the
// formation lacks): shown with the banner held, and headless, they are the same battle;
// the hero comes, walks, is marked a relief hero and the relief pause is released.
TEST(ReliefBattleTest, ARelievedBattleIsOneBattleShownOrHeadless) {
    auto run = [](bool shown) {
        auto presenter = std::make_shared<RecordingPresenter>();
        presenter->holdFrames = 5;
        if (shown) BattlePresenter::Use(presenter);
        BattleRun battle({.fixture = "battle_5v5_lord", .seed = 44, .logicOnly = !shown});
        ReliefData relief;
        relief.occasion = EffectOccasion::Hit;
        relief.target = EffectTarget::Caster;
        battle.beforeDigest = [&battle, &relief] {
            if (BattleUtility::battleTime == nullptr || BattleUtility::battleTime->timeStamp != 200) return;
            relief.reliefs = {{}, {}};
            relief.reliefs[0].troop = battle.data->legionA->troops[0];
            relief.reliefs[0].formationCell = 7;
            relief.reliefs[1].troop = battle.data->legionA->troops[1];
            relief.reliefs[1].formationCell = 99;
            HitVO hit;
            hit.caster = battle.world->legionA->heroes[0];
            EffectUtils::PlayEffect(EffectOccasion::Hit, relief, hit);
        };
        for (int frame = 0; battle.ends == 0 && frame < kBudget; ++frame) {
            presenter->Tick();
            battle.world->Frame();
        }
        BattlePresenter::Use(nullptr);
        EXPECT_EQ(battle.ends, 1);
        EXPECT_EQ(battle.world->legionA->heroes.size(), 6u) << "one relief hero came";
        EXPECT_TRUE(battle.world->legionA->heroes.back()->isRelief);
        const Legion& side = *battle.world->legionA;
        const HeroAI& joined = *side.heroes.back();
        EXPECT_EQ(joined.formaitonCell, 7);
        EXPECT_EQ(joined.heroIndex, 5);
        EXPECT_EQ(side.troopDic.at(battle.data->legionA->troops[0]->heroData->heroId)->hero, &joined);
        EXPECT_EQ(joined.master, side.master);
        EXPECT_EQ(joined.autoPlay, side.heroes.front()->autoPlay) << "the side's auto-play";
        EXPECT_EQ(side.heroes.front()->alliances.back(), &joined) << "the side fights beside it";
        EXPECT_EQ(side.master->alliances.size(), 6u);
        EXPECT_FALSE(battle.vo.pauseVO.IsPaused()) << "the relief pause was released";
        EXPECT_EQ(presenter->Count("Hold"), shown ? 1 : 0) << "the banner, shown only";
        return std::make_tuple(battle.digests, battle.vo.resultVO.isWin, battle.vo.resultVO.star);
    };
    EXPECT_EQ(run(true), run(false));
}

// The reference hero comes once, after side A's lord has finished its first skill, at
// the cell of its range type (the fallback cell past the row's end), alike shown and headless.
TEST(ReliefBattleTest, TheReferenceHeroComesAfterTheLordsFirstSkill) {
    struct Case {
        std::vector<int> cells;
        int cell;
    };
    for (const Case& c : {Case{{4, 1, 7}, 4}, Case{{}, ReliefTroopController::kFallbackCell}}) {
        Engine::Scene scene;
        auto* control = Engine::GameObject::Create("ref")->AddComponent<ReliefTroopController>();
        control->heroPositions = c.cells;
        EXPECT_EQ(control->CellOf(static_cast<int>(HeroRangeType::Melee)), c.cell);
    }
    auto run = [](bool shown) {
        BattleRun battle({.fixture = "battle_5v5_lord", .seed = 45, .logicOnly = !shown});
        battle.data->legionA->refTroop = battle.data->legionA->troops[1];
        battle.vo.refHeroInfoA = HeroInfo::CreateInstance(102, true);
        battle.Frames(1);
        ReliefTroopController* control = battle.world->refTroopControl;
        EXPECT_NE(control, nullptr);
        if (control == nullptr) return std::make_tuple(battle.digests, false, 0, std::size_t{0});
        control->heroPositions = {4, 1, 7};
        control->ListenToLords();
        Core::Testing::LogCapture log;
        battle.RunShown(kBudget);
        // The hero's visual comes only in a shown battle, or the missing record is reported.
        const std::size_t shownVisuals =
            control->fxEffects.size() +
            static_cast<std::size_t>(log.Count("BattleBundle RefReliefFxData is null"));
        EXPECT_EQ(shownVisuals, shown ? 1u : 0u);
        return std::make_tuple(battle.digests, battle.vo.resultVO.isWin, battle.vo.resultVO.star,
                               battle.world->legionA->heroes.size());
    };
    const auto shown = run(true);
    EXPECT_EQ(std::get<3>(shown), 6u) << "the reference hero came once";
    EXPECT_EQ(shown, run(false));
}

// The reference hero may come while the battle runs, never once it has ended.
TEST(ReliefBattleTest, AnEndedBattleHasNoReferenceHeroToBring) {
    BattleRun battle({.fixture = "battle_5v5_lord", .seed = 45, .logicOnly = true});
    battle.vo.refHeroInfoA = HeroInfo::CreateInstance(102, true);
    battle.Frames(1);
    ReliefTroopController* control = battle.world->refTroopControl;
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(battle.RunUntil(BattleState::BATTLE, kBudget));
    EXPECT_TRUE(control->battleHasRef());
    ASSERT_TRUE(battle.RunUntil(BattleState::END, kBudget));
    EXPECT_FALSE(control->battleHasRef());
}

// A relief hero walks to its troop's formation cell, and on to its follow anchor when that
// stands elsewhere.
TEST(ReliefBattleTest, AReliefHerosWayIsItsCellThenItsAnchorWhenElsewhere) {
    Engine::Scene scene;
    auto* hero = Engine::GameObject::Create("hero")->AddComponent<HeroAI>();
    EXPECT_TRUE(ReliefEffect::GetWayPointsOfReliefTroop(*hero).empty()) << "no troop, no way";
    Troop troop;
    hero->troop = &troop;
    Engine::GameObject* cell = Engine::GameObject::Create("cell");
    cell->SetPosition({2.0f, 0.0f, 3.0f});
    troop.followCell = cell;
    Engine::GameObject* elsewhere = Engine::GameObject::Create("anchor");
    elsewhere->SetPosition({5.0f, 0.0f, 3.0f});
    struct Case {
        Engine::GameObject* anchor;
        std::size_t points;
    };
    for (const Case& c : {Case{nullptr, 1}, Case{cell, 1}, Case{elsewhere, 2}}) {
        hero->followTransform = c.anchor;
        const std::vector<Engine::Vector3> way = ReliefEffect::GetWayPointsOfReliefTroop(*hero);
        ASSERT_EQ(way.size(), c.points);
        EXPECT_EQ(way.front().x, 2.0f);
        EXPECT_EQ(way.back().x, c.points == 2 ? 5.0f : 2.0f);
    }
    hero->troop = nullptr; // the troop goes before the scene
}

INSTANTIATE_TEST_SUITE_P(Fixtures, OneBattleTest,
                         ::testing::Values(Fixture{"battle_1v1", false}, Fixture{"battle_5v5_lord", true},
                                           Fixture{"battle_3waves", true},
                                           Fixture{Testing::kDemoLordsStory, true}),
                         [](const ::testing::TestParamInfo<Fixture>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace Vek::Module::Battle
