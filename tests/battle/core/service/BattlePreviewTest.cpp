// The generic battle handler serves the battle types whose row asks for it: a story
// names its optional data before its legions, a type previewed from a server-open day
// is shown before that day, and a type settled headless first reports once and then
// shows the same fight with the same seed. A served battle's close is announced.

#include "../scene/BattleRun.h"

#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattlePreviewConfig.h"
#include "battle/core/model/BattleTables.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattlePreviewManager.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "battle/core/session/BattleSession.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "engine/scene/Scene.h"
#include "proto/S_Battle_End_0x211.h"
#include "proto/S_Battle_Request_0x210.h"
#include "startup/AppSignals.h"
#include "tools/contentc/ContentCompiler.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Vek::Module::Battle {
namespace {

// Story 52 shown, 70 previewed from day 7, 71 settled then shown, 72 left to its feature.
constexpr const char* kPreviewTypeRows = R"({"row": "BattleTypeConfig", "rows": [
  {"battleType": 52, "battleMapId": 1, "bAutoPlay": true, "quickResultType": 3},
  {"battleType": 70, "battleMapId": 1, "bAutoPlay": true, "quickResultType": 7},
  {"battleType": 71, "battleMapId": 1, "bAutoPlay": true, "quickResultType": 1},
  {"battleType": 72, "battleMapId": 1, "bAutoPlay": true},
  {"battleType": 73, "battleMapId": 1, "bAutoPlay": true, "quickResultType": 2}]})";
// Type 70's previews: any legion, then legion 1001, then 1002; type 73 has none.
constexpr const char* kPreviewRows = R"({"row": "BattlePreviewConfig", "rows": [
  {"id": 1, "battleType": 70, "legionId": 0, "menuId": 190, "npcName": "Any raider"},
  {"id": 2, "battleType": 70, "legionId": 1001, "menuId": 190, "npcName": "Raider of 1001"},
  {"id": 3, "battleType": 70, "legionId": 1002, "menuId": 190, "npcName": "Raider of 1002"}]})";

// The fixture wires a real manager and preview handler together and replaces their surroundings:
// the clock, the server, the loot draw and the open day are lambdas over the fixture's fields. A
// request enters through preview.onBattleRequest, waits in the manager's queue and becomes
// manager.session after some frames. Reported ends land in sent and closes in exits and closes,
// which the tests then compare.
class BattlePreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The unit lists are static, so units of an earlier test in the same process have to go
        // first.
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        BattleUtility::Clear();
        Testing::RegisterFixtureHeroes();
        // One file per test: ctest runs the tests of this file in parallel processes.
        const std::filesystem::path rows =
            std::filesystem::path(VEK_BINARY_DIR) /
            ("battle_preview_rows_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
        // The temporary stream closes at the end of the statement, which puts the rows on disk
        // before the compiler reads them.
        std::ofstream(rows) << kPreviewTypeRows;
        std::filesystem::path previews = rows;
        // Turns name.json into name.previews.json, so the second file stays unique to the test as
        // well.
        previews.replace_extension(".previews.json");
        std::ofstream(previews) << kPreviewRows;
        Tools::Content::ContentCompiler compiler(BattleTableRowClasses());
        Core::PB::Bytes bytes = compiler.CompileBundle({rows, previews});
        auto asset = std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
        // Registered before configs.Initialize, so that the battle tables are known when the asset
        // arrives.
        Core::ConfigManager::AddRegistrar(&RegisterBattleTables);
        // Calls back at once with the compiled tables, whatever name is asked for, so no frames
        // are needed for loading. The asset is captured by value and lives as long as the loader.
        configs.assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        configs.Initialize();
        types.configManager = &configs;
        types.Initialize();
        manager.battleModel = &types;
        manager.worldTemplate = Testing::ShippedTemplate();
        manager.engineTime = [this] { return now; };
        // The end is only noted, never answered. A battle that waits for the server stays open
        // until the test calls OnReceiveBattleEnd itself.
        manager.sendEnd = [this](const Core::PB::C_Battle_End_0x211& end) { sent.push_back(end.battleNum); };
        manager.lootDraw = [](int) { return 0; };
        manager._bundleprov = std::make_shared<BundleProvider>();
        const Core::PB::Bytes units = Testing::CompileFile("content/battle/BattleBundle.json");
        ASSERT_TRUE(manager._bundleprov->Init(std::span<const std::uint8_t>(units.data(), units.size())));
        BattleUtility::InitializeBundleData(manager._bundleprov);
        // Makes new heroes on each call, so one battle cannot change the heroes of the next.
        manager.ownSide.getFights = [] {
            BattleManager::HeroInfos heroes;
            for (int id : {101, 102}) heroes.push_back(HeroInfo::CreateInstance(id, true));
            return heroes;
        };
        preview.battleManager = &manager;
        preview.configManager = &configs;
        preview.battleModel = &types;
        preview.battleExitSignal = std::make_shared<BattleExitSignal>();
        preview.previewCloseSignal = std::make_shared<Core::BattlePreviewCloseSignal>();
        // Reads the field at each call, so a test can change the day between two requests.
        preview.serverOpenDay = [this] { return day; };
        preview.battleExitSignal->AddListener([this](BattleVO& battle) { exits.push_back(battle.id); });
        preview.previewCloseSignal->AddListener([this](int win) { closes.push_back(win); });
        // Comes last, because the table of served types is built here from the model and the
        // hooks. A test that changes containType has to run Cleanup and Initialize again.
        preview.Initialize();
    }
    void TearDown() override {
        BattleUtility::Clear();
        // The flag is static too, so it is reset here to keep a headless battle from affecting the
        // next test.
        BattleUtility::LogicOnly = false;
    }
    void Frame() {
        // The clock moves before the frame runs, so the frame already sees the new time.
        now += 1.0 / 60.0;
        scene.RunFrame();
    }
    // Settles a previewed battle and answers its end; the preview then closes at once.
    void SettleAndAnswer(std::uint32_t battleNum) {
        // A failed ASSERT in a helper ends only the helper and not the test, which is why callers
        // check the session again afterwards.
        ASSERT_NE(Running(), nullptr);
        for (int i = 0; i < 5 && sent.empty(); ++i) Frame();
        ASSERT_FALSE(sent.empty());
        Core::PB::S_Battle_End_0x211 end;
        end.battleNum = battleNum;
        manager.session->OnReceiveBattleEnd(end);
        // Emptied so that the next call waits for its own battle's end and does not take this one
        // for it.
        sent.clear();
    }
    // The running battle of the queue, once it has left it.
    BattleVO* Running() {
        // Returns at once if a session exists, even an older one, so a previous battle must be
        // closed before the next is looked up. Null after ten frames means that nothing was
        // started.
        for (int i = 0; i < 10 && manager.session == nullptr; ++i) Frame();
        return manager.session != nullptr ? manager.session->battleVO : nullptr;
    }
    static Core::PB::S_Battle_Request_0x210 Request(std::uint32_t type, std::vector<std::uint32_t> para) {
        Core::PB::S_Battle_Request_0x210 request;
        request.result = 1;
        request.battleSys = type;
        // Gives each type a recognisable number: type 52 becomes 520, the value that later shows
        // up in exits or sent.
        request.battleNum = type * 10;
        request.para = std::move(para);
        return request;
    }

    // Members are destroyed in reverse order, so the preview handler goes before the manager, the
    // model and the tables it points to.
    Engine::Scene scene;
    Core::ConfigManager configs;
    BattleModel types;
    BattleManager manager;
    BattlePreviewManager preview;
    // The fraction matters to the seed test: a clock of 40.5 gives the seed 40.
    double now = 40.5;
    int day = 1;
    std::vector<std::uint32_t> sent;
    std::vector<int> exits;
    std::vector<int> closes;
};

TEST_F(BattlePreviewTest, OnlyTypesWhoseRowAsksAreServedAndOnlyAcceptedRequests) {
    // Types 52, 70, 71 and 73 have a quickResultType; 72 has none and is left out.
    EXPECT_EQ(preview.Table().size(), 4u);
    EXPECT_FALSE(preview.Table().contains(72));
    preview.onBattleRequest(Request(72, {1001}));
    auto refused = Request(52, {1001});
    refused.result = 0;
    preview.onBattleRequest(refused);
    EXPECT_EQ(Running(), nullptr) << "nothing was started";
}

// Legion 1001 fits row 1 (any legion) and row 2, and the later one wins. For 1002, 1001 only the
// first legion counts, which gives row 3. An unknown legion or an empty list falls back to row 1.
// A PvP battle gets the type's last row, 3, even for legion 1001.
TEST_F(BattlePreviewTest, ThePreviewRowIsTheLastOfTheTypeForTheFirstLegionOrAnyLegion) {
    struct Case {
        std::vector<std::uint32_t> para;
        bool pvp;
        int row; // 0: none
    } cases[] = {{{1001}, false, 2}, {{1002, 1001}, false, 3}, {{1003}, false, 1},
                 {{}, false, 1},     {{1001}, true, 3},        {{}, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.para.size()) + " legions, pvp " + std::to_string(c.pvp));
        BattleVO battle;
        battle.battleType = 70;
        battle.isPvP = c.pvp;
        // The lookup takes the legions from the stored request, so the battle needs its message
        // before the call.
        battle.msg = std::make_shared<Core::PB::S_Battle_Request_0x210>(Request(70, c.para));
        const BattlePreviewConfig* row = preview.getPreviewConfig(battle);
        EXPECT_EQ(row != nullptr ? row->id() : 0, c.row);
    }
    BattleVO other;
    other.battleType = 73;
    EXPECT_EQ(preview.getPreviewConfig(other), nullptr) << "a type without preview rows";
}

TEST_F(BattlePreviewTest, ATypeOnlyTheScriptsClaimIsAlwaysPreviewed) {
    // Undoes the fixture's Initialize, so that the table is built again with the containType hook
    // in place.
    preview.Cleanup();
    preview.containType = [](int type) { return type == 72; };
    // Without a source for the open day the type must still be previewed, as its row names no day
    // to wait for.
    preview.serverOpenDay = nullptr;
    preview.Initialize();
    ASSERT_TRUE(preview.Table().contains(72));
    preview.onBattleRequest(Request(72, {1001}));
    BattleVO* battle = Running();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->isQuickResult) << "quickResultType 0: previewed from day 0";
    EXPECT_TRUE(battle->isSendHp);
}

// The list 3, 1001, 1002 gives optional data 3 and two waves, while 1001 alone gives no optional
// data and one wave.
TEST_F(BattlePreviewTest, AStoryNamesItsOptionalDataBeforeItsLegions) {
    struct Case {
        std::vector<std::uint32_t> para;
        int optionalData;
        std::vector<int> legions;
    } cases[] = {{{3, 1001, 1002}, 3, {1001, 1002}}, {{1001}, 0, {1001}}};
    for (const Case& c : cases) {
        preview.onBattleRequest(Request(52, c.para));
        BattleVO* battle = Running();
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(battle->optionalDataId, c.optionalData);
        std::vector<int> legions;
        for (const LegionData* wave : battle->battleData->enemeyLegions) {
            legions.push_back(wave->id);
            const LegionData* shared = manager._bundleprov->GetLegionData(wave->id);
            // With optional data every wave is led by the dummy lord, on this battle's copy only.
            EXPECT_EQ(wave->masterData == manager._bundleprov->dummyMaster(), c.optionalData != 0);
            // The pointers tell a copy from the bundle's record. Optional data changes the wave's
            // master, and doing so on the shared record would reach every later battle with that
            // legion; without it the record is used directly.
            EXPECT_EQ(wave == shared, c.optionalData == 0);
            EXPECT_NE(shared->masterData, manager._bundleprov->dummyMaster());
        }
        EXPECT_EQ(legions, c.legions);
        EXPECT_FALSE(battle->isQuickResult) << "a shown battle";
        // Without this the next pass would get the old session back from Running.
        manager.ForceExitBattle();
        ASSERT_EQ(manager.session, nullptr);
    }
    EXPECT_EQ(exits, (std::vector<int>{520, 520})) << "each close is announced";
}

// Days 6 and 7 lie on either side of the limit in type 70's row and show that day 7 itself already
// counts as previewed.
TEST_F(BattlePreviewTest, ATypePreviewedFromDaySevenIsShownBefore) {
    for (int openDay : {6, 7}) {
        day = openDay;
        preview.onBattleRequest(Request(70, {1001}));
        BattleVO* battle = Running();
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(battle->isQuickResult, openDay >= 7) << "day " << openDay;
        EXPECT_EQ(battle->isSendHp, openDay >= 7) << "day " << openDay;
        manager.ForceExitBattle();
    }
    // Two battles ran but only the one of day 7 was a preview, so there is a single close, with
    // win flag 0. The exit signal goes out for both.
    EXPECT_EQ(closes, std::vector<int>{0}) << "the previewed battle's close, lost as it was left";
    EXPECT_EQ(exits.size(), 2u);
}

TEST_F(BattlePreviewTest, ASettledTypeReportsOnceAndShowsTheSameSeedAgain) {
    preview.onBattleRequest(Request(71, {1001}));
    BattleVO* headless = Running();
    ASSERT_NE(headless, nullptr);
    EXPECT_TRUE(headless->isQuickResult);
    // Kept as a value, because the first battle is over when the copy's seed is compared.
    const int seed = headless->seed;
    EXPECT_EQ(seed, 40);
    // Five frames are enough as the fight is settled headless, whereas the shown copy below needs
    // to be played out.
    for (int i = 0; i < 5 && sent.empty(); ++i) Frame();
    ASSERT_EQ(sent, std::vector<std::uint32_t>{710});
    now = 99.0; // the copy must not take the clock's seed
    Core::PB::S_Battle_End_0x211 end;
    end.battleNum = 710;
    manager.session->OnReceiveBattleEnd(end);
    EXPECT_TRUE(exits.empty()) << "the first run's close is not the end of the served battle";

    // The answer to the first run queues the copy, and Running steps frames until it has its own
    // session.
    BattleVO* shown = Running();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isQuickResult);
    EXPECT_FALSE(shown->bSendResult);
    EXPECT_EQ(shown->seed, seed);
    // At 60 frames a second this allows 2400 frames, or 40 seconds of battle time, and stops early
    // once the session is gone.
    for (int i = 0; i < 60 * 40 && manager.session != nullptr; ++i) Frame();
    EXPECT_EQ(manager.session, nullptr) << "the copy ends without a server answer";
    EXPECT_FALSE(shown->resultVO.isCancel) << "fought to its end";
    // The list is not cleared in this test, so a second report from the copy would make the size
    // 2.
    EXPECT_EQ(sent.size(), 1u) << "reported once";
    EXPECT_EQ(exits, std::vector<int>{710});
}

TEST_F(BattlePreviewTest, APreviewNamesTheEnemyFromTheLastFittingRowOrFromTheScripts) {
    // Type 70 is previewed only from this day on; on the fixture's day 1 it would be shown and
    // would not settle within a few frames.
    day = 7;
    // The first value becomes the own side's faction and the second the enemy's name. An empty
    // list leaves the name to the preview row, and type 73 has no such row.
    preview.getOptArgs = [](int type, bool, float, bool) {
        return type == 73 ? std::vector<std::string>{"2", "Scripted foe"} : std::vector<std::string>{};
    };
    struct Seen {
        std::string enemy;
        std::uint32_t enemyFaction, ownFaction;
        std::uint64_t ownPoints;
    };
    std::vector<Seen> seen;
    // Copies the values while the battle is being closed. A failed ASSERT leaves only the
    // listener, but seen then stays empty and the check in the loop below catches it.
    preview.battleExitSignal->AddListener([&seen](BattleVO& battle) {
        ASSERT_NE(battle.playerA, nullptr);
        ASSERT_NE(battle.playerB, nullptr);
        seen.push_back({battle.playerB->name, battle.playerB->faction, battle.playerA->faction,
                        battle.playerA->battlePoint});
    });
    struct Case {
        std::uint32_t type, legion;
        const char* enemy;
        std::uint32_t ownFaction;
    } cases[] = {{70, 1001, "Raider of 1001", 0},
                 {70, 1002, "Raider of 1002", 0},
                 {70, 1003, "Any raider", 0},
                 {73, 1001, "Scripted foe", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemy);
        preview.onBattleRequest(Request(c.type, {c.legion}));
        SettleAndAnswer(c.type * 10);
        ASSERT_EQ(manager.session, nullptr);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().enemy, c.enemy);
        EXPECT_EQ(seen.back().enemyFaction, 3u) << "a computer side is neutral";
        EXPECT_EQ(seen.back().ownFaction, c.ownFaction) << "the scripts' first value";
        // Heroes 101 and 102 of the fixture's own side add up to 2203.
        EXPECT_EQ(seen.back().ownPoints, 1101u + 1102u) << "the own heroes' battle points";
        seen.clear();
    }
    EXPECT_EQ(closes.size(), 4u) << "each preview's close";
}

// Injected, the handler closes a preview on the application's signal, the one the scripts'
// signal bridge forwards to the scripts, with the win flag.
TEST_F(BattlePreviewTest, APreviewsCloseGoesOutOnTheSignalTheScriptsHear) {
    Engine::InjectionBinder binder;
    Engine::Injector injector(binder);
    // Injection fills the handler's fields from the binder, so the fixture's manager and model are
    // put back right after it.
    preview.Inject(injector);
    preview.battleManager = &manager;
    preview.battleModel = &types;
    std::vector<int> heard;
    // Listens on the binder's single instance and not through the handler, which proves that the
    // handler sends on the shared signal.
    binder.GetOrBindSingle<Core::BattlePreviewCloseSignal>()->AddListener(
        [&heard](int win) { heard.push_back(win); });
    std::vector<int> won;
    // Added after the injection, so it is attached to the exit signal the handler holds from then
    // on.
    preview.battleExitSignal->AddListener([&won](BattleVO& battle) { won.push_back(battle.resultVO.isWin); });
    // The day is still 1, yet type 73 has to settle as a preview, unlike type 70, which waits for
    // day 7.
    preview.onBattleRequest(Request(73, {1001}));
    SettleAndAnswer(730);
    ASSERT_EQ(manager.session, nullptr);
    // Compares the flag with the battle's own result, so the test holds whichever side wins. The
    // size check below rules out two empty lists.
    EXPECT_EQ(heard, won);
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
} // namespace Vek::Module::Battle
