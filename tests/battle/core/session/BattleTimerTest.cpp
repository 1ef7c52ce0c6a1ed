// The shown battle timer: counted down once per battle step; when it runs out, a type
// with time-out settlement settles the rest headless, any other loses at once. It
// stands still while the battle is paused.

#include "../scene/BattleRun.h"

#include "battle/core/session/BattleSession.h"
#include "battle/core/world/BattleTime.h"
#include "engine/scene/GameObject.h"
#include "proto/BattleTypeConfig.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

struct TimerRun {
    explicit TimerRun(bool timerOut) {
        // Units and battle state are kept in statics, so whatever an earlier test left there is
        // cleared before a new battle is built.
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        BattleUtility::Clear();
        Testing::RegisterFixtureHeroes();
        const Core::PB::Bytes bytes = Testing::CompileFile("tests/battle/core/data/fixtures/battle_1v1.json");
        EXPECT_TRUE(bundle->Init(std::span<const std::uint8_t>(bytes.data(), bytes.size())));
        row.timerOut(timerOut);
        vo.config = &row;
        vo.isShowBattleTimer = true;
        // Two seconds make 120 battle steps. The whole seconds and the fractional count start from
        // the same value.
        vo.timeLeft = 2;
        vo.frameTimeLeft = 2.0f;
        vo.bSendResult = false;
        vo.battleData = bundle->battleData();
        vo.heroInfosA = *BattleCreator::CreateHeroInfos(vo.battleData->legionA, 1);
        vo.heroInfosB = *BattleCreator::CreateHeroInfos(vo.battleData->legionB(), 1);
        // The handler captures this object's address, so a TimerRun has to stay where it was
        // built.
        vo.OnBattleQuit = [this](BattleVO&) { ++quits; };
        session = Engine::GameObject::Create("BattleSession")->AddComponent<BattleSession>();
        // The session gets its battle, data and template before StartBattle, which is the last
        // step of the setup.
        session->battleVO = &vo;
        session->battleData = vo.battleData;
        session->worldTemplate = &worldTemplate;
        session->StartBattle();
    }
    ~TimerRun() {
        // The destructor resets the shared state as well, so headless mode does not carry over
        // into the next test.
        BattleUtility::Clear();
        BattleUtility::LogicOnly = false;
    }
    // Reads as 0 while there is no battle clock.
    int Steps() const { return BattleUtility::battleTime ? BattleUtility::battleTime->timeStamp : 0; }

    Engine::Scene scene;
    std::shared_ptr<BundleProvider> bundle = std::make_shared<BundleProvider>();
    BattleTemplate worldTemplate = Testing::ShippedTemplate();
    Core::PB::BattleTypeConfig row;
    BattleVO vo;
    BattleSession* session = nullptr;
    int quits = 0;
};

TEST(BattleTimerTest, WithoutTimeOutSettlementTheBattleIsLostWhenTheTimerRunsOut) {
    TimerRun run(false);
    // The limit of 300 frames ends the loop even if the battle never quits, and the assertion on
    // quits then reports it.
    for (int i = 0; i < 300 && run.quits == 0; ++i) run.scene.RunFrame();
    ASSERT_EQ(run.quits, 1) << "ended and exited well before the fight would have";
    EXPECT_FALSE(run.vo.resultVO.isWin);
    EXPECT_EQ(run.vo.timeLeft, 0);
}

TEST(BattleTimerTest, WithTimeOutSettlementTheRestIsSettledHeadless) {
    TimerRun run(true);
    int frames = 0;
    for (; frames < 300 && run.quits == 0; ++frames) run.scene.RunFrame();
    ASSERT_EQ(run.quits, 1);
    EXPECT_LT(frames, 200) << "the rest of the fight ran inside one frame";
    // More than 600 steps in fewer than 200 frames cannot come from one step per frame, so these
    // two checks together show that the rest was settled in one go.
    EXPECT_GT(run.Steps(), 600) << "the whole fight was stepped, far past the timer's 120 steps";
    EXPECT_TRUE(run.vo.resultVO.isWin) << "side A wins the 1v1 fixture when it is fought out";
}

TEST(BattleTimerTest, ThePausedTimerStandsStill) {
    TimerRun run(false);
    for (int i = 0; i < 30; ++i) run.scene.RunFrame();
    const float left = run.vo.frameTimeLeft;
    // This makes sure that the timer was running before the pause. Without it, a timer that never
    // moved would pass the test too.
    EXPECT_LT(left, 2.0f);
    BattleUtility::pause.PauseTime(BattlePauseType::BattleGuide);
    for (int i = 0; i < 30; ++i) run.scene.RunFrame();
    // Exact equality is intended, since even one step counted during the pause would change the
    // value.
    EXPECT_EQ(run.vo.frameTimeLeft, left);
    BattleUtility::pause.ResumeTime(BattlePauseType::BattleGuide);
}

} // namespace
} // namespace Vek::Module::Battle
