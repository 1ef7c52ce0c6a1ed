// Replay bit for bit: a 5v5 battle in which the player casts by hand at chosen frames
// is recorded; its steps, packed into the record's replay, play back frame by frame
// with the same seed and no auto-play on either side, and give the same digest at
// every step and the same result.

#include "BattleRun.h"

#include "engine/scene/GameObject.h"
#include "tests/core/LogCapture.h"

#include "battle/core/legion/Legion.h"
#include "battle/core/legion/ReplayController.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/world/BattleTime.h"

#include <gtest/gtest.h>

#include <set>

namespace Vek::Module::Battle {
namespace {

using Testing::BattleRun;
using Testing::CastByHand;

// Battles run from a fixture and a seed, so two runs with the same options can be compared step by
// step. One test records a live battle and plays it back. Several others run a probe battle up to
// BATTLE, read the clock there, and write steps stamped a few frames ahead for a second battle of
// the same seed. The controller's index then tells how many steps were spent, and IsCasting tells
// which heroes acted on them. The clock is read through the static BattleUtility::battleTime, so a
// test must read it while the battle it means is the current one.
constexpr int kReplayBudget = 8000;

TEST(ReplayTest, ARecordedBattleReplaysFrameByFrame) {
    std::vector<std::uint64_t> live;
    std::shared_ptr<BattleReplayVO> replay;
    bool won = false;
    {
        BattleRun run({.fixture = "battle_5v5_lord", .seed = 31, .autoPlayA = false, .saveReplay = true});
        std::set<int> due = {150, 300, 450, 700, 900, 1100};
        // The hook takes due by reference and uses it up as casts are made, which is why the size
        // check after the run can tell that at least one of the six frames led to a cast.
        run.beforeDigest = [&run, &due] { CastByHand(run, due, 600); };
        run.RunShown(kReplayBudget);
        ASSERT_EQ(run.ends, 1);
        ASSERT_TRUE(run.vo.replayVO);
        replay = run.vo.replayVO;
        live = run.digests;
        won = run.vo.resultVO.isWin;
        EXPECT_LT(due.size(), 6u) << "some hand casts were made";
    }
    int handCasts = 0;
    int lordCasts = 0;
    // Both counts look at side 0 alone, the side played by hand. Target 0 is a hero and target 1
    // the lord, so the recording has to hold both kinds for the playback to exercise both.
    for (const BattleReplayVO::Step& step : replay->steps) {
        handCasts += step.side == 0 && step.target == 0;
        lordCasts += step.side == 0 && step.target == 1;
    }
    EXPECT_GT(handCasts, 0);
    EXPECT_GT(lordCasts, 0);

    // The replay is played from the words its message carries, one a step.
    auto travelled = std::make_shared<BattleReplayVO>();
    // Playing the unpacked copy rather than the recorded steps means that a field lost in the
    // packing shows up here or as a digest that differs later.
    travelled->steps = BattleReplayVO::ParseReplaySteps(BattleReplayVO::PackReplaySteps(replay->steps));
    EXPECT_EQ(travelled->steps, replay->steps);
    // Side B played itself in the live run, but auto-play is off here for both sides: its casts
    // have to come from the steps, or they would be missing or made twice.
    BattleRun again({.fixture = "battle_5v5_lord",
                     .seed = 31,
                     .autoPlayA = false,
                     .autoPlayB = false,
                     .replay = travelled});
    again.RunShown(kReplayBudget);
    ASSERT_EQ(again.ends, 1);
    // The sizes must match before the loop, which indexes both lists by the live one's length.
    ASSERT_EQ(again.digests.size(), live.size());
    for (std::size_t i = 0; i < live.size(); ++i) ASSERT_EQ(again.digests[i], live[i]) << "step " << i;
    EXPECT_EQ(again.vo.resultVO.isWin, won);
    EXPECT_EQ(again.world->replayControl->index, static_cast<int>(replay->steps.size()))
        << "every step applied";
}

TEST(ReplayTest, AReplayIsNeverSettledHeadlessItEndsWithTheRecordedResult) {
    // An empty replay still makes this a replay battle: having the object matters, not having
    // steps in it.
    BattleRun run({.fixture = "battle_1v1", .seed = 3, .replay = std::make_shared<BattleReplayVO>()});
    // The result is set by hand, as a record would carry it. Ten frames of a fight do not decide
    // it, so a win at the end can only be this value kept.
    run.vo.resultVO.isWin = true;
    run.Frames(10);
    run.world->QuickResult(18000);
    EXPECT_EQ(run.world->state(), BattleState::BEFORE_END);
    run.Frames(3); // BEFORE_END's entry, its check, END's entry
    EXPECT_EQ(run.ends, 1);
    EXPECT_TRUE(run.vo.resultVO.isWin);
    EXPECT_LT(run.digests.size(), 20u) << "no headless run";
}

TEST(ReplayTest, AStepNamingNoSkillOfTheLordIsSpentAndTheNextStillApplies) {
    auto replay = std::make_shared<BattleReplayVO>();
    BattleRun probe({.fixture = "battle_5v5_lord", .seed = 5, .autoPlayA = false, .autoPlayB = false});
    ASSERT_TRUE(probe.RunUntil(BattleState::BATTLE));
    // The same fixture and seed bring the second battle to BATTLE at the same stamp, so five
    // frames more puts the first step safely ahead of its clock.
    const int frame = BattleUtility::battleTime->timeStamp + 5;
    // The fields are timestamp, target, action and side: the lord's action 9, which names no
    // skill, then hero 0 of side 0 in the same frame, then hero 1 of side 1 a frame later.
    replay->steps = {{frame, 1, 9, 0}, {frame, 0, 0, 0}, {frame + 1, 0, 1, 1}};
    BattleRun run(
        {.fixture = "battle_5v5_lord", .seed = 5, .autoPlayA = false, .autoPlayB = false, .replay = replay});
    ASSERT_TRUE(run.RunUntil(BattleState::BATTLE));
    // Seven frames cover the stamps at +5 and +6 with one to spare.
    run.Frames(7);
    EXPECT_EQ(run.world->replayControl->index, 3) << "every step spent in its frame";
    EXPECT_TRUE(run.world->legionA->heroes[0]->IsCasting())
        << "the hero step after the refused lord step cast";
}

TEST(ReplayTest, AStepOfADeadHeroIsSpentWithItsLineAndTheNextStillApplies) {
    BattleRun probe({.fixture = "battle_5v5_lord", .seed = 5, .autoPlayA = false, .autoPlayB = false});
    ASSERT_TRUE(probe.RunUntil(BattleState::BATTLE));
    const int frame = BattleUtility::battleTime->timeStamp + 5;
    auto replay = std::make_shared<BattleReplayVO>();
    replay->steps = {{frame, 0, 0, 0}, {frame, 0, 1, 0}};
    BattleRun run(
        {.fixture = "battle_5v5_lord", .seed = 5, .autoPlayA = false, .autoPlayB = false, .replay = replay});
    run.vo.replayId = 77;
    ASSERT_TRUE(run.RunUntil(BattleState::BATTLE));
    HeroAI* held = run.world->legionA->heroes[0];
    Core::Testing::LogCapture log;
    // The state is set directly, with hp untouched, so it is the DIE state that makes the hero
    // unavailable to the step.
    held->state(UnitState::DIE);
    run.Frames(7);
    EXPECT_EQ(run.world->replayControl->index, 2);
    EXPECT_FALSE(held->IsCasting());
    EXPECT_TRUE(run.world->legionA->heroes[1]->IsCasting()) << "the step after the spent one";
    // A count of exactly one also shows that the refused step is not tried again in later frames.
    EXPECT_EQ(log.Count(held->GetGameObject()->Name() + " hero is not available! side: 0 replayId:77"), 1);
}

TEST(ReplayTest, AStepBehindTheCounterHoldsItselfAndEveryLaterStep) {
    BattleRun probe({.fixture = "battle_5v5_lord", .seed = 5, .autoPlayA = false, .autoPlayB = false});
    ASSERT_TRUE(probe.RunUntil(BattleState::BATTLE));
    const int frame = BattleUtility::battleTime->timeStamp + 5;
    auto replay = std::make_shared<BattleReplayVO>();
    // Same stamp twice: both in that frame, in order; then a stamp already passed.
    replay->steps = {{frame, 0, 0, 0}, {frame, 0, 1, 0}, {frame - 3, 0, 2, 0}, {frame + 2, 0, 3, 0}};
    BattleRun run(
        {.fixture = "battle_5v5_lord", .seed = 5, .autoPlayA = false, .autoPlayB = false, .replay = replay});
    ASSERT_TRUE(run.RunUntil(BattleState::BATTLE));
    // Twenty frames run well past the last stamp at +2 from the common frame, so a step still
    // waiting is held by the order of the list and not by lack of time.
    run.Frames(20);
    EXPECT_EQ(run.world->replayControl->index, 2) << "held at the step behind the counter";
    const auto& heroes = run.world->legionA->heroes;
    EXPECT_TRUE(heroes[0]->IsCasting() && heroes[1]->IsCasting());
    EXPECT_FALSE(heroes[2]->IsCasting() || heroes[3]->IsCasting())
        << "neither the late step nor the one after it";
}

TEST(ReplayTest, WhileTheClockIsPausedTheCounterStandsAndTheNextStepWaits) {
    BattleRun probe({.fixture = "battle_5v5_lord", .seed = 5, .autoPlayA = false, .autoPlayB = false});
    ASSERT_TRUE(probe.RunUntil(BattleState::BATTLE));
    const int frame = BattleUtility::battleTime->timeStamp + 5;
    auto replay = std::make_shared<BattleReplayVO>();
    replay->steps = {{frame, 0, 0, 0}, {frame + 1, 0, 1, 0}};
    BattleRun run(
        {.fixture = "battle_5v5_lord", .seed = 5, .autoPlayA = false, .autoPlayB = false, .replay = replay});
    ASSERT_TRUE(run.RunUntil(BattleState::BATTLE));
    BattleTime& clock = *BattleUtility::battleTime;
    // Frames go one at a time and stop on the first step's stamp; one frame too many would spend
    // the second step before the pause. The budget ends the loop if the clock stands still.
    for (int budget = 20; clock.timeStamp < frame && budget > 0; --budget) run.Frames(1);
    ASSERT_EQ(clock.timeStamp, frame);
    EXPECT_EQ(run.world->replayControl->index, 1);
    clock.Pause();
    // Without the pause, the first of these six frames would reach the second step's stamp.
    run.Frames(6);
    EXPECT_EQ(clock.timeStamp, frame);
    EXPECT_EQ(run.world->replayControl->index, 1) << "the next frame's step waits";
    EXPECT_FALSE(run.world->legionA->heroes[1]->IsCasting());
    clock.Resume();
    run.Frames(2);
    EXPECT_EQ(run.world->replayControl->index, 2);
    EXPECT_TRUE(run.world->legionA->heroes[1]->IsCasting());
}

TEST(ReplayTest, AStepWithoutBothLegionsOrWithoutItsHeroFindsNoCasterAndSaysWhy) {
    BattleRun run({.fixture = "battle_5v5_lord", .seed = 5});
    ASSERT_TRUE(run.RunUntil(BattleState::BATTLE));
    Legion* sideA = run.world->legionA;
    // This controller stands apart from the one the battle may own, so its legions can be set, or
    // left null, without disturbing the running world.
    auto* replay = Engine::GameObject::Create("replay")->AddComponent<ReplayController>();
    Core::Testing::LogCapture log;
    replay->SetLegion(sideA, nullptr);
    // The arguments are target, side and action, while a Step lists target, action and side;
    // swapping the last two would still compile.
    EXPECT_EQ(replay->GetTargetHeroAI(0, 0, 0), nullptr);
    EXPECT_EQ(log.Count("legion = null legionA = " + sideA->GetGameObject()->Name() + " legionB = null"), 1);
    replay->SetLegion(sideA, run.world->legionB);
    // The hero count is the first index past the end: with five heroes, 0 to 4 are valid and
    // action 5 finds nobody.
    const int heroes = static_cast<int>(sideA->heroes.size());
    EXPECT_EQ(replay->GetTargetHeroAI(0, 0, heroes), nullptr);
    EXPECT_EQ(log.Count("hero = null  action = " + std::to_string(heroes) +
                        " side = 0 heroes.leng = " + std::to_string(heroes)),
              1);
    ASSERT_NE(sideA->master, nullptr);
    EXPECT_EQ(replay->GetTargetHeroAI(1, 0, 0), sideA->master) << "target 1 is the side's lord";
}

TEST(ReplayTest, StepWordPacksBothWays) {
    const BattleReplayVO::Step step{.timestamp = 1000, .target = 0, .action = 4, .side = 1};
    // The stamp lies above the low ten bits: 1000 * 1024 = 1024000. The remaining 288 fits in
    // those ten bits, which hold the other fields.
    EXPECT_EQ(step.Pack(), 1024288u);
    EXPECT_EQ(BattleReplayVO::Step::Unpack(1024288u), step);
}

} // namespace
} // namespace Vek::Module::Battle
