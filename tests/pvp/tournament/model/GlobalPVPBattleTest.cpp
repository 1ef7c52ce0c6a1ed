// The tournament's fights: a type-25 request runs headless and reports once, then the same
// fight is shown with the first run's seed, reports nothing, ends the same way through
// the same steps, and only its completion marks a fight waiting to be presented. Type 49
// belongs to the preview handler and is only followed.

#include "tests/battle/core/scene/BattleRun.h"

#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattleTables.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "battle/core/session/BattleSession.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "proto/S_Battle_End_0x211.h"
#include "proto/S_Battle_Request_0x210.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"
#include "tools/contentc/ContentCompiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Vek::Module::NationWar {
namespace {

using namespace Battle;
namespace PB = Core::PB;
using State = GlobalPVPBattleState;

// Plays tournament fights through a real battle manager with fixture heroes, compiled tables and a
// hand-driven clock. A request enters through the service, Running waits for the session and
// records a digest per step, and the test itself plays the server by handing the battle end to the
// session. That answer closes the headless run and lets the shown one start. Two model fields are
// followed: IsEnterState says a fight is under way, battleState that a finished one waits to be
// presented. This row is the table entry for battle type 25.
constexpr const char* kRows = R"({"row": "BattleTypeConfig", "rows": [
  {"battleType": 25, "ispvp": true, "battleMapId": 1, "bAutoPlay": true}]})";

class GlobalPVPBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        // These unit lists and the battle utility are static, so units of an earlier test would
        // otherwise join this fight.
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        BattleUtility::Clear();
        Battle::Testing::RegisterFixtureHeroes();
        // The test's name is part of the file name, so tests running in parallel processes do not
        // overwrite each other's rows.
        const std::filesystem::path rows =
            std::filesystem::path(VEK_BINARY_DIR) /
            ("tournament_battle_rows_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
        std::ofstream(rows) << kRows;
        Tools::Content::ContentCompiler compiler(BattleTableRowClasses());
        PB::Bytes bytes = compiler.CompileBundle({rows});
        auto asset = std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
        // The registrar and the loader have to be set before Initialize, which uses them to fill
        // the tables.
        Core::ConfigManager::AddRegistrar(&RegisterBattleTables);
        // Answers at once and with the same asset for every name, so no frames are needed for
        // loading.
        configs.assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        configs.Initialize();
        // The battle types read their rows from the configs, so they are initialized after them.
        types.configManager = &configs;
        types.Initialize();
        manager.battleModel = &types;
        manager.worldTemplate = Battle::Testing::ShippedTemplate();
        // The time that a new fight takes its seed from; a test changes now to show whether a seed
        // was taken afresh.
        manager.engineTime = [this] { return now; };
        // Keeps the battle number of each report instead of sending it, which lets the tests count
        // reports.
        manager.sendEnd = [this](const PB::C_Battle_End_0x211& end) { reported.push_back(end.battleNum); };
        // A fixed draw keeps chance out of the loot.
        manager.lootDraw = [](int) { return 0; };
        manager._bundleprov = std::make_shared<BundleProvider>();
        const PB::Bytes units = Battle::Testing::CompileFile("content/battle/BattleBundle.json");
        ASSERT_TRUE(manager._bundleprov->Init(std::span<const std::uint8_t>(units.data(), units.size())));
        BattleUtility::InitializeBundleData(manager._bundleprov);
        manager.ownSide.getFights = [] {
            BattleManager::HeroInfos heroes;
            for (int id : {101, 102}) heroes.push_back(HeroInfo::CreateInstance(id, true));
            return heroes;
        };
        // The service comes last, once the manager can start a fight.
        service.battleManager = &manager;
        service.Initialize();
    }
    void TearDown() override {
        // The service lets go while the manager and the tables are still alive.
        service.Cleanup();
        BattleUtility::Clear();
        // A static switch that would carry over into the next test.
        BattleUtility::LogicOnly = false;
        // Puts the system clock back for tests that do not bring their own.
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
    }
    void Frame() {
        // The manager's time and the engine's clock move together by one sixtieth of a second.
        now += 1.0 / 60.0;
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    // The running battle once its session exists, with its steps' digests recorded.
    BattleVO* Running(std::vector<std::uint64_t>& digests) {
        // The session may come some frames after the request; ten are allowed. A null result is
        // also how tests show that no fight was started.
        for (int i = 0; i < 10 && manager.session == nullptr; ++i) Frame();
        if (manager.session == nullptr) return nullptr;
        // Steps taken before this point are not recorded. The vector is held by reference and has
        // to outlive the world's steps.
        if (BattleWorld* world = manager.session->battleWorld)
            world->OnStepped = [&digests] { digests.push_back(BattleDigest::Compute()); };
        return manager.session->battleVO;
    }
    static PB::S_Battle_Request_0x210 Request(std::uint32_t type) {
        PB::S_Battle_Request_0x210 request;
        request.result = 1;
        request.battleSys = type;
        request.battleNum = 2500;
        // Enemy heroes 201 and 202 face the own heroes 101 and 102 from SetUp.
        for (std::uint32_t id : {201u, 202u}) {
            PB::CommonBattleHeroAttr& hero = request.enemyHeroAttrs.emplace_back();
            hero.heroId = id;
            hero.heroUid = id;
        }
        request.enemyLevel(10);
        return request;
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
    Core::ConfigManager configs;
    BattleModel types;
    BattleManager manager;
    GlobalPVPService service;
    double now = 40.5;
    std::vector<std::uint32_t> reported;
};

TEST_F(GlobalPVPBattleTest, AType25FightReportsHeadlessOnceThenShowsTheSameFightWithoutAReport) {
    service.onBattleRequest(Request(25));
    EXPECT_EQ(service.model.IsEnterState, State::GlobalPVPStar);
    std::vector<std::uint64_t> quickSteps, shownSteps;
    BattleVO* quick = Running(quickSteps);
    ASSERT_NE(quick, nullptr);
    EXPECT_TRUE(quick->isQuickResult);
    // Seed and outcome are copied out of the headless run, because its session ends before the
    // shown fight can be compared.
    const int seed = quick->seed;
    // A few frames are enough, since the headless run does not play at screen speed.
    for (int i = 0; i < 5 && reported.empty(); ++i) Frame();
    ASSERT_EQ(reported, std::vector<std::uint32_t>{2500});
    const bool quickWin = quick->resultVO.isWin;
    EXPECT_EQ(service.model.battleState, State::GlobalPVPEnd) << "the headless run marks nothing";
    PB::S_Battle_End_0x211 end;
    end.battleNum = 2500;
    // Stands for the server's answer. It ends the headless session, so the next call to Running
    // picks up the shown fight.
    manager.session->OnReceiveBattleEnd(end);

    now = 99.0; // the copy must not take the clock's seed
    BattleVO* shown = Running(shownSteps);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, service.battleVO2);
    EXPECT_FALSE(shown->isQuickResult);
    EXPECT_FALSE(shown->bSendResult);
    EXPECT_EQ(shown->seed, seed);
    // Up to 2400 frames, 40 seconds at 60 a second; the loop stops as soon as the session is gone.
    for (int i = 0; i < 60 * 40 && manager.session != nullptr; ++i) Frame();
    EXPECT_EQ(manager.session, nullptr) << "the shown fight ends without a server answer";
    EXPECT_EQ(reported.size(), 1u) << "reported once";
    EXPECT_EQ(shown->resultVO.isWin, quickWin);
    // Both runs were watched from the same step on; the shown one steps once more, into its end.
    ASSERT_FALSE(quickSteps.empty());
    // Compared as a prefix: the shown run may have more steps, but each headless step needs its
    // equal at the same index.
    ASSERT_GE(shownSteps.size(), quickSteps.size());
    EXPECT_TRUE(std::equal(quickSteps.begin(), quickSteps.end(), shownSteps.begin()))
        << "the same digest at every step";
    EXPECT_EQ(service.model.IsEnterState, State::GlobalPVPEnd);
    EXPECT_EQ(service.model.battleState, State::GlobalPVPStar)
        << "a finished fight waits for the stage window";
}

TEST_F(GlobalPVPBattleTest, AShownFightLeftBeforeItsEndPresentsNothingButReleasesTheWindow) {
    service.onBattleRequest(Request(25));
    std::vector<std::uint64_t> steps;
    ASSERT_NE(Running(steps), nullptr);
    for (int i = 0; i < 5 && reported.empty(); ++i) Frame();
    PB::S_Battle_End_0x211 end;
    end.battleNum = 2500;
    manager.session->OnReceiveBattleEnd(end);
    BattleVO* shown = Running(steps);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown, service.battleVO2);
    // Lets the shown fight run a frame, so the exit comes in the middle of it.
    Frame();
    shown->Exit(); // the player leaves the fight on screen
    EXPECT_EQ(service.model.battleState, State::GlobalPVPEnd) << "no finished fight to present";
    EXPECT_EQ(service.model.IsEnterState, State::GlobalPVPEnd) << "the stage-1 window waits no more";
}

TEST_F(GlobalPVPBattleTest, Type49IsOnlyFollowedAndOtherRequestsAreIgnored) {
    int infos = 0;
    const auto id = GlobalPVPSignal::stage1InfoChangeSignal.AddListener([&infos] { ++infos; });
    service.onBattleRequest(Request(49));
    EXPECT_EQ(service.model.IsEnterState, State::GlobalPVPStar);
    std::vector<std::uint64_t> steps;
    EXPECT_EQ(Running(steps), nullptr) << "the preview handler builds it";
    BattleVO exited;
    exited.battleType = 49;
    // Plays the preview handler's part by announcing the exit of a type-49 battle, which counts as
    // a finished fight and raises the info signal once.
    service.battleExitSignal->Dispatch(exited);
    EXPECT_EQ(service.model.IsEnterState, State::GlobalPVPEnd);
    EXPECT_EQ(service.model.battleState, State::GlobalPVPStar);
    EXPECT_EQ(infos, 1);

    // Back to the initial state, so the checks below do not see what type 49 left behind.
    service.model.Init();
    PB::S_Battle_Request_0x210 refused = Request(25);
    // A result of 0 is a refusal and type 13 is not the tournament's; neither may start a session.
    refused.result = 0;
    service.onBattleRequest(refused);
    service.onBattleRequest(Request(13));
    EXPECT_EQ(Running(steps), nullptr);
    // An exit of type 25 with no shown fight behind it must not mark one as finished, nor raise
    // the signal again.
    exited.battleType = 25;
    service.battleExitSignal->Dispatch(exited);
    EXPECT_EQ(service.model.IsEnterState, State::GlobalPVPEnd);
    EXPECT_EQ(service.model.battleState, State::GlobalPVPEnd);
    EXPECT_EQ(infos, 1);
    // The signal outlives the test, while the listener refers to the local counter.
    GlobalPVPSignal::stage1InfoChangeSignal.RemoveListener(id);
}

TEST_F(GlobalPVPBattleTest, ARequestWithoutABattleLeavesNoFightRunning) {
    // With no manager to build the fight, the enter state must not stay at its started value,
    // since nothing would ever end it.
    service.battleManager = nullptr;
    service.onBattleRequest(Request(25));
    EXPECT_EQ(service.model.IsEnterState, State::GlobalPVPEnd) << "the stage-1 window does not wait for it";
}

} // namespace
} // namespace Vek::Module::NationWar
