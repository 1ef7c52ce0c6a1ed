// The battle service runs started battles one at a time: two battles started in one
// frame run in turn, the second at least a frame after the first exits; each takes
// its seed from the engine clock (whole seconds) unless it is a replay or carries its
// own; the end is reported and a server end of another number leaves the battle
// waiting. A battle without its type row or without an enemy wave does not start, and
// leaving the account drops the queue.

#include "../scene/BattleRun.h"

#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattlePauseSignal.h"
#include "battle/core/model/BattleTables.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/session/BattleSession.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "engine/scene/Scene.h"
#include "tools/contentc/ContentCompiler.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Vek::Module::Battle {
namespace {

// Drives a real manager with a clock and frames that move only when a test calls Frame(). Battle()
// hands each record to the test, which owns it. The manager's callbacks fill sent, quits and
// states, and these lists grow over the whole test and are not reset per battle.
class BattleQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The unit lists and BattleUtility are static, so units left by an earlier test in the
        // same process would otherwise show up in this one.
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        BattleUtility::Clear();
        Testing::RegisterFixtureHeroes();
        const std::filesystem::path folder = std::filesystem::path(VEK_SOURCE_DIR) / "content/config";
        Tools::Content::ContentCompiler compiler(BattleTableRowClasses());
        Core::PB::Bytes bytes = compiler.CompileBundle({folder / "battleType.json"});
        auto asset = std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
        Core::ConfigManager::AddRegistrar(&RegisterBattleTables);
        // The loader calls back at once and gives the same compiled bundle for whatever name is
        // asked.
        configs.assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        configs.Initialize();
        types.configManager = &configs;
        types.Initialize();
        manager.battleModel = &types;
        manager.worldTemplate = Testing::ShippedTemplate();
        // The clock is read through this, not copied, so a test that writes now changes the seed
        // of a battle that starts to run later.
        manager.engineTime = [this] { return now; };
        // Stands in for the network and only notes the number. No answer follows by itself, so a
        // battle that has sent its end stays in the session until the test delivers one or exits
        // it.
        manager.sendEnd = [this](const Core::PB::C_Battle_End_0x211& end) { sent.push_back(end.battleNum); };
        manager.BattleStateChange->AddListener([this] { states.push_back(manager.battleState()); });
    }
    void TearDown() override {
        BattleUtility::Clear();
        // The flag is static and would carry over into the next test of the process.
        BattleUtility::LogicOnly = false;
    }

    // A quick battle of the 1v1 fixture with its own bundle.
    std::unique_ptr<BattleVO> Battle(int id) {
        // Each record gets a provider of its own, so a test may change one battle's data, as the
        // one that clears the enemy waves does, without touching another's. The bundles list keeps
        // the provider alive as long as the fixture.
        auto provider = std::make_shared<BundleProvider>();
        const Core::PB::Bytes bytes = Testing::CompileFile("tests/battle/core/data/fixtures/battle_1v1.json");
        EXPECT_TRUE(provider->Init(std::span<const std::uint8_t>(bytes.data(), bytes.size())));
        bundles.push_back(provider);
        auto battle = std::make_unique<BattleVO>();
        battle->id = id;
        battle->battleType = 0;
        battle->isQuickResult = true;
        battle->battleManager = &manager;
        battle->battleData = provider->battleData();
        battle->heroInfosA = *BattleCreator::CreateHeroInfos(battle->battleData->legionA, 1);
        battle->heroInfosB = *BattleCreator::CreateHeroInfos(battle->battleData->legionB(), 1);
        // Stores the frame at the moment of the exit, which lets a test compare when two battles
        // ended.
        battle->OnBattleQuit = [this](BattleVO& done) { quits.push_back({done.id, frame}); };
        return battle;
    }

    void Frame() {
        // Counter and clock move before the scene runs, so whatever runs inside this frame already
        // sees the new values.
        ++frame;
        now += 1.0 / 60.0;
        scene.RunFrame();
    }
    // Frames until the running battle waits for the server's end.
    bool UntilEndSent(std::size_t count) {
        // The count is the total since the start of the test, not of one battle: the second battle
        // of a test waits for 2. After 100 frames it gives up and returns false, so a battle that
        // never ends fails the test instead of hanging it.
        for (int i = 0; i < 100 && sent.size() < count; ++i) Frame();
        return sent.size() == count;
    }

    Engine::Scene scene;
    Core::ConfigManager configs;
    BattleModel types;
    BattleManager manager;
    std::vector<std::shared_ptr<BundleProvider>> bundles;
    // The fraction tells cutting from rounding: 125.9 gives 125 when cut and 126 when rounded.
    // Each frame adds 1/60 s, so the whole second changes after about six frames, and a battle
    // expecting 125 has to take its seed before that.
    double now = 125.9;
    int frame = 0;
    std::vector<std::uint32_t> sent;
    std::vector<std::pair<int, int>> quits; // battle id, frame
    std::vector<BattleWorldState> states;
};

TEST_F(BattleQueueTest, TwoBattlesStartedInOneFrameRunInTurn) {
    auto first = Battle(1);
    auto second = Battle(2);
    first->Start();
    second->Start();
    // Only the first battle can have sent here, since the second stays queued until the first has
    // its answer.
    ASSERT_TRUE(UntilEndSent(1));
    EXPECT_EQ(first->seed, 125) << "whole seconds of the engine clock at 125.9 s";
    EXPECT_EQ(sent.front(), 1u);
    EXPECT_EQ(manager.pendings.size(), 1u) << "the second waits while the first runs";
    ASSERT_NE(manager.session, nullptr);

    Core::PB::S_Battle_End_0x211 other;
    // 9 is the number of neither battle, so the session has to stay as it was and keep waiting.
    other.battleNum = 9;
    manager.session->OnReceiveBattleEnd(other);
    EXPECT_TRUE(quits.empty()) << "another battle's end is ignored";
    EXPECT_EQ(first->endMsg, nullptr);
    Core::PB::S_Battle_End_0x211 own;
    own.battleNum = 1;
    own.result = 9;
    // The first entry has 1 in its upper 16 bits and 20002 in the lower, the second has 2 and 101.
    // The stored message keeps both, while the loots keep only the second, still packed and
    // widened to 64 bits.
    own.items = {0x10000u | 20002u, 0x20000u | 101u};
    manager.session->OnReceiveBattleEnd(own);
    // No frame runs between the server's end and this check: the battle exits inside
    // OnReceiveBattleEnd.
    ASSERT_EQ(quits.size(), 1u);
    ASSERT_NE(first->endMsg, nullptr) << "the record keeps the server's end";
    EXPECT_EQ(first->endMsg->battleNum, 1u);
    EXPECT_EQ(first->endMsg->items, own.items);
    EXPECT_EQ(first->SToCBattleEndResult, 9u);
    EXPECT_EQ(first->resultVO.loots, (std::vector<std::uint64_t>{0x20000u | 101u}))
        << "silver is not an item";
    EXPECT_EQ(manager.session, nullptr);
    const int exitFrame = frame;
    // Start() was called on the second battle when the clock stood at 125.9. Its seed of 300 shows
    // that the clock is read when a battle's turn comes, not when it is queued.
    now = 300.25;

    ASSERT_TRUE(UntilEndSent(2));
    EXPECT_EQ(sent.back(), 2u);
    EXPECT_EQ(second->seed, 300);
    // The same message is used again with only its number changed, because the number decides
    // whether the session accepts it.
    own.battleNum = 2;
    manager.session->OnReceiveBattleEnd(own);
    ASSERT_EQ(quits.size(), 2u);
    EXPECT_GT(quits.back().second, exitFrame) << "the second started a frame or more after the first exited";
    EXPECT_NE(std::find(states.begin(), states.end(), BattleWorldState::Completed), states.end());
    EXPECT_EQ(states.back(), BattleWorldState::Invalid);
}

// An exit ends the battle at the service first, then raises the exit callbacks in order
// and clears the record, whether the battle ran or was never started; the cleared
// record no longer reaches the service.
TEST_F(BattleQueueTest, AnExitEndsTheBattleBeforeItsCallbacksAndClearsTheRecord) {
    // Both passes share one fixture, so the second one also shows that the first left the service
    // free of its battle.
    for (const bool started : {true, false}) {
        SCOPED_TRACE(started ? "running" : "never started");
        auto battle = Battle(started ? 11 : 12);
        std::vector<std::string> calls;
        battle->OnBattleExit = [&] {
            calls.push_back("exit");
            EXPECT_EQ(manager.battleState(), BattleWorldState::Invalid);
            EXPECT_EQ(manager.session, nullptr);
        };
        // Replaces the recorder that Battle() installed, so quits stays empty in this test.
        battle->OnBattleQuit = [&](BattleVO& done) {
            calls.push_back("quit");
            EXPECT_EQ(&done, battle.get());
        };
        // Empty bodies are enough, as the test only asks later whether the callback is still set.
        battle->OnComplete = [] {};
        battle->OnPreviewClose = [] {};
        battle->refHeroInfoA = battle->heroInfosA.front();
        battle->replay_file = "fights";
        // Set on the record itself, not through the signal. The started battle still reaches its
        // end with it, and the exit has to release it.
        battle->pauseVO.SetState(BattlePauseType::Cinema, true);
        battle->isGlobalLock = true;
        if (started) {
            battle->Start();
            // The argument is worked out before any frame runs: with nothing sent yet it waits for
            // 1, so the test needs no fixed count.
            ASSERT_TRUE(UntilEndSent(sent.size() + 1));
        }
        battle->Exit();
        EXPECT_EQ(calls, (std::vector<std::string>{"exit", "quit"}));
        EXPECT_FALSE(battle->isGlobalLock);
        EXPECT_EQ(battle->battleManager, nullptr);
        EXPECT_FALSE(battle->OnComplete);
        EXPECT_FALSE(battle->OnBattleExit);
        EXPECT_EQ(battle->refHeroInfoA, nullptr);
        EXPECT_TRUE(battle->replay_file.empty());
        EXPECT_EQ(battle->quicklyFrame, 0);
        EXPECT_FALSE(battle->pauseVO.IsPaused());
        EXPECT_TRUE(battle->OnBattleQuit) << "kept by the clear";
        EXPECT_TRUE(battle->OnPreviewClose) << "kept by the clear";
        EXPECT_FALSE(battle->heroInfosA.empty()) << "kept by the clear";

        // The exit has set battleManager to null, so this Start() has no service to queue at and
        // must return without harm.
        battle->Start();
        EXPECT_TRUE(manager.pendings.empty()) << "an exited record reaches no service";
    }
}

// The pause signal reaches the running battle's world: the battle stands still while
// any pause type holds it, and its record is told once when it stops and once when it
// goes on. Without a running battle the signal does nothing.
TEST_F(BattleQueueTest, ThePauseSignalHoldsTheRunningBattleUntilItsLastTypeIsResumed) {
    Engine::InjectionBinder binder;
    Engine::Injector injector(binder);
    manager.Inject(injector);
    // Set again after Inject, so that the manager works with the type rows loaded in SetUp
    // whatever the injection put into this field.
    manager.battleModel = &types;
    const std::shared_ptr<BattlePauseSignal> signal = binder.GetOrBindSingle<BattlePauseSignal>();
    // Sent while no session exists. The pair is balanced, and the battle started below must not
    // begin paused because of it.
    signal->Dispatch(BattlePauseType::LoadingPause, true);
    signal->Dispatch(BattlePauseType::LoadingPause, false);

    auto battle = Battle(13);
    // A quick battle could be over before the signal is sent; this one has to advance frame by
    // frame so that its time stamp can be compared.
    battle->isQuickResult = false;
    int pauses = 0, resumes = 0;
    battle->OnPause = [&pauses] { ++pauses; };
    battle->OnResume = [&resumes] { ++resumes; };
    battle->Start();
    // The session appears only once a frame has taken the battle from the queue, so the loop waits
    // up to ten frames for it. One more frame follows before battleTime is read.
    for (int i = 0; i < 10 && manager.session == nullptr; ++i) Frame();
    ASSERT_NE(manager.session, nullptr);
    Frame();
    ASSERT_NE(BattleUtility::battleTime, nullptr);
    signal->Dispatch(BattlePauseType::LoadingPause, true);
    signal->Dispatch(BattlePauseType::BattleUIPause, true);
    EXPECT_TRUE(battle->isBackground);
    // Taken with two types holding. The next frame runs under both and the one after it under
    // BattleUIPause alone, and neither may move the stamp.
    const int stamp = BattleUtility::battleTime->timeStamp;
    Frame();
    signal->Dispatch(BattlePauseType::LoadingPause, false);
    Frame();
    EXPECT_EQ(BattleUtility::battleTime->timeStamp, stamp) << "one type still holds the battle";
    EXPECT_TRUE(battle->isBackground);
    EXPECT_EQ(resumes, 0);
    signal->Dispatch(BattlePauseType::BattleUIPause, false);
    EXPECT_FALSE(battle->isBackground);
    // Two types were set and two released, yet each callback ran once: only the first hold and the
    // last release count.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
    Frame();
    EXPECT_GT(BattleUtility::battleTime->timeStamp, stamp);
    // The record is destroyed when this body ends, before the manager, so the battle is ended
    // while its record still exists.
    manager.ForceExitBattle();
}

// Once injected, the service announces its state on the application's signal, the one
// the newbie guide follows, and a write of the state it holds announces nothing.
TEST_F(BattleQueueTest, TheBattleStateIsAnnouncedOnTheApplicationsSignal) {
    Engine::InjectionBinder binder;
    Engine::Injector injector(binder);
    manager.Inject(injector);
    manager.battleModel = &types;
    std::vector<BattleWorldState> heard;
    binder.GetOrBindSingle<Core::BattleStateChange>()->AddListener(
        [this, &heard] { heard.push_back(manager.battleState()); });
    auto battle = Battle(14);
    battle->Start();
    ASSERT_TRUE(UntilEndSent(1));
    // The battle waiting for the server's end is already in Started, so this write changes nothing
    // and heard keeps its two entries.
    manager.battleState(BattleWorldState::Started);
    EXPECT_EQ(heard, (std::vector<BattleWorldState>{BattleWorldState::Loading, BattleWorldState::Started}));
    battle->Exit();
    EXPECT_EQ(heard.back(), BattleWorldState::Invalid);
    EXPECT_NE(std::find(heard.begin(), heard.end(), BattleWorldState::Exit_1), heard.end());
}

TEST_F(BattleQueueTest, ReplayAndCustomSeedsAreKept) {
    auto custom = Battle(3);
    custom->bCustomSeed = true;
    // The clock would give 125 here, so a seed still at 4242 shows that the flag kept it from
    // being overwritten.
    custom->seed = 4242;
    custom->Start();
    ASSERT_TRUE(UntilEndSent(1));
    EXPECT_EQ(custom->seed, 4242);
    Core::PB::S_Battle_End_0x211 end;
    end.battleNum = 3;
    // Without this end the first battle would hold the session and the replay below would stay in
    // the queue.
    manager.session->OnReceiveBattleEnd(end);

    auto replay = Battle(4);
    replay->isReplay = true;
    replay->replayVO = std::make_shared<BattleReplayVO>();
    replay->seed = 77;
    replay->Start();
    ASSERT_TRUE(UntilEndSent(2));
    EXPECT_EQ(replay->seed, 77);
    EXPECT_TRUE(replay->isAutoPlayA && replay->isAutoPlayB)
        << "the replay type plays itself: " << replay->isAutoPlayA << replay->isAutoPlayB
        << replay->bAutoPlay;
}

TEST_F(BattleQueueTest, ABattleWithoutItsTypeRowOrAWaveIsExitedAsCancelled) {
    auto untyped = Battle(5);
    untyped->battleType = 99;
    auto waveless = Battle(6);
    // The type is left valid here and the waves are left intact in the other record, so each
    // battle has one cause only.
    waveless->battleData->enemeyLegions.clear();
    untyped->Start();
    waveless->Start();
    // Five frames are enough for both to be taken from the queue and turned away, one after the
    // other.
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(quits.size(), 2u) << "both exited, so their callbacks ran";
    EXPECT_TRUE(untyped->resultVO.isCancel);
    EXPECT_TRUE(waveless->resultVO.isCancel);
    EXPECT_EQ(manager.session, nullptr);
    EXPECT_TRUE(sent.empty());
}

TEST_F(BattleQueueTest, LeavingTheAccountDropsTheQueue) {
    auto running = Battle(7);
    auto queued = Battle(8);
    running->Start();
    queued->Start();
    // At this point one battle waits for its server end and the other is still queued, so Logout()
    // has to deal with both.
    ASSERT_TRUE(UntilEndSent(1));
    manager.Logout();
    EXPECT_TRUE(running->resultVO.isCancel);
    EXPECT_TRUE(manager.pendings.empty());
    // Gives a battle left in the queue time to start and send an end, which would raise the count
    // to 2.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(sent.size(), 1u) << "the queued battle of the account that left never starts";
    EXPECT_EQ(manager.session, nullptr);
}

TEST_F(BattleQueueTest, TheAutoPlaySwitchShowsByTheTypeRowAndACampaignBattleByItsLevel) {
    std::vector<int> askedLevels;
    manager.isDungeonLevelOpen = [&askedLevels](int level) {
        askedLevels.push_back(level);
        return level == 1010;
    };
    // Type 1 (campaign) waits for level 1010; type 2 hides the switch; type 28 follows the
    // request's condition; type 15 shows it.
    struct Case {
        // The conditions are chosen against the expected result where they should not matter: type
        // 1 is visible with false, type 2 hidden with true. Type 28 appears twice because its
        // result has to change with the condition.
        int type;
        bool condition, visible;
    } cases[] = {{1, false, true}, {2, true, false}, {28, true, true}, {28, false, false}, {15, false, true}};
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto battle = Battle(id);
        battle->battleType = c.type;
        battle->autoPlayCondition = c.condition;
        battle->Start();
        // The id doubles as the number of ends sent so far: battle 3 waits for the third. This
        // holds only while each case sends one end and ids count up from 1.
        ASSERT_TRUE(UntilEndSent(static_cast<std::size_t>(id)));
        EXPECT_EQ(battle->isAutoPlayVisible, c.visible);
        // No server end is delivered, so the battle is forced out to let the next case start.
        manager.ForceExitBattle();
        ++id;
    }
    EXPECT_EQ(askedLevels, std::vector<int>{1010}) << "only the campaign battle asks";
}

} // namespace
} // namespace Vek::Module::Battle
