// The war's battles: a type-13 request runs as a quick result that reports once; with
// previews on its exit opens the preview, with previews off the same fight is shown again
// with the first run's seed and without a second report. Other systems are not served.

#include "NationWarTestKit.h"
#include "tests/battle/core/scene/BattleRun.h"

#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattleTables.h"
#include "battle/core/scene/BattleWorld.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/session/BattleSession.h"
#include "battle/core/units/BattleDigest.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/Scene.h"
#include "proto/S_Battle_End_0x211.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_NationWar_MatchBattle_0x817.h"
#include "tools/contentc/ContentCompiler.h"
#include "ui/text/Localized.h"
#include "ui/text/StringLangUtil.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace Vek::Module::NationWar::Testing {
namespace {

using namespace Battle;

// Runs real fights through the war service, from the server's request to the end of the battle.
// The rows here are compiled into a config bundle, the battle manager is wired to it and to the
// war's ports, and frames are stepped by hand until a session appears. A quick fight reports its
// result and waits for the server's answer, after which either a preview opens or the fight is
// shown again. Recorded reports, previews and state digests let the tests compare what happened.
// Battle state held in statics outlives a test and is cleared around each one.
constexpr const char* kRows = R"({"row": "BattleTypeConfig", "rows": [
  {"battleType": 13, "battleMapId": 1, "bAutoPlay": true},
  {"battleType": 14, "ispvp": true, "battleMapId": 1, "bAutoPlay": true}]})";

class NationWarBattleTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        // These unit lists are static, so units left by an earlier test would otherwise take part
        // in the next fight.
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        BattleUtility::Clear();
        Battle::Testing::RegisterFixtureHeroes();
        // The test's name is part of the file name, so that tests running at the same time do not
        // overwrite each other's rows.
        const std::filesystem::path rows =
            std::filesystem::path(VEK_BINARY_DIR) /
            ("nation_war_battle_rows_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
        // The temporary stream closes at the end of this statement, so the rows are fully written
        // before the compiler reads them.
        std::ofstream(rows) << kRows;
        Tools::Content::ContentCompiler compiler(BattleTableRowClasses());
        Core::PB::Bytes bytes = compiler.CompileBundle({rows});
        auto asset = std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
        // The registrar and the loader must be in place before configs.Initialize(), and the
        // battle types come after it because they read the loaded tables.
        Core::ConfigManager::AddRegistrar(&RegisterBattleTables);
        // Whatever name is asked for, the loader answers within the call with the bundle held in
        // memory, so no frames are needed for loading.
        configs.assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        configs.Initialize();
        types.configManager = &configs;
        types.Initialize();
        manager.battleModel = &types;
        manager.worldTemplate = Battle::Testing::ShippedTemplate();
        // The manager reads the tests' own time, which also supplies the seed of a new fight. A
        // test can thus change the time and see whether a seed was drawn again.
        manager.engineTime = [this] { return now; };
        manager.sendEnd = [this](const PB::C_Battle_End_0x211& end) { reported.push_back(end.battleNum); };
        // A fixed draw keeps loot from bringing chance into the fights.
        manager.lootDraw = [](int) { return 0; };
        manager._bundleprov = std::make_shared<BundleProvider>();
        const PB::Bytes units = Battle::Testing::CompileFile("content/battle/BattleBundle.json");
        // A failure here ends SetUp, and GoogleTest then skips the test body.
        ASSERT_TRUE(manager._bundleprov->Init(std::span<const std::uint8_t>(units.data(), units.size())));
        BattleUtility::InitializeBundleData(manager._bundleprov);
        manager.ownSide.getFights = [] {
            BattleManager::HeroInfos heroes;
            for (int id : {101, 102}) heroes.push_back(HeroInfo::CreateInstance(id, true));
            return heroes;
        };
        ports.battleManager = &manager;
        // Only the pointer is recorded. The tests call the battle's close callback themselves, as
        // the window would when the player closes it.
        ports.openPreview = [this](BattleVO& battle) { previewed.push_back(&battle); };
        Enter({{1, 1, 1, 0, 0, 0, 0}});
    }
    void TearDown() override {
        BattleUtility::Clear();
        // The flag is static. If a quick fight left it on, the next test's battles would run
        // without their visible side.
        BattleUtility::LogicOnly = false;
        NationWarFixture::TearDown();
    }
    void Frame() {
        // The manager's time and the scene move on together by one sixtieth of a second.
        now += 1.0 / 60.0;
        scene.RunFrame();
    }
    BattleVO* Running() {
        // A request does not start its session at once, so up to ten frames are given. A null
        // result means that no fight began in that time, which some tests expect.
        for (int i = 0; i < 10 && manager.session == nullptr; ++i) Frame();
        if (manager.session == nullptr) return nullptr;
        // Every step of the running fight adds the battle core's digest of its state.
        if (BattleWorld* world = manager.session->battleWorld) {
            // The lambda keeps this reference while later fights add entries of their own. That
            // works because inserting into a std::map does not move its existing elements.
            std::vector<std::uint64_t>& steps = digests[manager.session->battleVO];
            world->OnStepped = [&steps] { steps.push_back(BattleDigest::Compute()); };
        }
        return manager.session->battleVO;
    }
    // Steps the headless run until it reports, then answers the report.
    void Settle(std::uint32_t battleNum) {
        for (int i = 0; i < 5 && reported.empty(); ++i) Frame();
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(reported, std::vector<std::uint32_t>{battleNum});
        // The result is read before the answer is delivered, because the answer ends the session
        // and manager.session may then be null.
        settledWin = manager.session->battleVO->resultVO.isWin;
        PB::S_Battle_End_0x211 end;
        end.battleNum = battleNum;
        manager.session->OnReceiveBattleEnd(end);
    }
    static PB::S_Battle_Request_0x210 Request(std::uint32_t system) {
        PB::S_Battle_Request_0x210 request;
        request.result = 1;
        request.battleSys = system;
        // System 13 gives battle number 130, the number that Settle expects in the report.
        request.battleNum = system * 10;
        // 1001 is the fight's first legion. The legion test lets a constant name this same number.
        request.para = {1001};
        return request;
    }

    Engine::Scene scene;
    Core::ConfigManager configs;
    BattleModel types;
    BattleManager manager;
    double now = 40.5;
    std::vector<std::uint32_t> reported;
    std::vector<BattleVO*> previewed;
    std::map<const BattleVO*, std::vector<std::uint64_t>> digests;
    bool settledWin = false;
};

TEST_F(NationWarBattleTest, WithPreviewsOnOneQuickBattleIsPreviewedOnItsExit) {
    service->OnBattleRequest(Request(13));
    BattleVO* quick = Running();
    ASSERT_NE(quick, nullptr);
    // After the first frames: the world's parts have started.
    int closes = 0;
    model->siegeModel->OnPreviewClose.Add([&closes] { ++closes; });
    EXPECT_TRUE(quick->isQuickResult);
    EXPECT_TRUE(quick->isSendHp);
    Settle(130);
    // Ten more frames pass without a session, which shows that an open preview replaces the second
    // showing.
    EXPECT_EQ(Running(), nullptr) << "no second battle";
    ASSERT_EQ(previewed.size(), 1u);
    ASSERT_TRUE(previewed[0]->OnPreviewClose);
    previewed[0]->OnPreviewClose();
    EXPECT_EQ(closes, 1) << "the preview's close reaches the city battle model";
}

TEST_F(NationWarBattleTest, WithPreviewsOffTheFightIsShownAgainWithTheSameSeedWithoutASecondReport) {
    model->bBattlePreview = false;
    service->OnBattleRequest(Request(13));
    BattleVO* quick = Running();
    ASSERT_NE(quick, nullptr);
    // The seed is copied while the first fight is still running. After Settle the old pointer
    // serves only for comparison and as a key to the digests.
    const int seed = quick->seed;
    Settle(130);
    now = 99.0; // the copy must not take the clock's seed
    // Running() hooks the digest to this fight in the same way as to the first, so the two lists
    // can be compared step by step.
    BattleVO* shown = Running();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, quick);
    EXPECT_FALSE(shown->isQuickResult) << "visible";
    EXPECT_FALSE(shown->bSendResult);
    EXPECT_EQ(shown->seed, seed);
    // At most 2400 frames, 40 seconds of play, are allowed. No server answer is given here, so the
    // copy has to close its session by itself.
    for (int i = 0; i < 60 * 40 && manager.session != nullptr; ++i) Frame();
    EXPECT_EQ(manager.session, nullptr) << "the copy ends without a server answer";
    EXPECT_EQ(shown->resultVO.isWin, settledWin) << "the same fight";
    ASSERT_FALSE(digests[quick].empty());
    // Equal winners could be chance. Equal digests for every step show that both runs went through
    // the same states.
    EXPECT_EQ(digests[shown], digests[quick]) << "step for step the same fight";
    EXPECT_EQ(reported.size(), 1u) << "reported once";
    EXPECT_TRUE(previewed.empty());
}

TEST_F(NationWarBattleTest, ADuelReportedBeforeTheWorldsFirstFrameStaysForTheRoller) {
    PB::S_NationWar_MatchBattle_0x817 attacked;
    PB::CommonPlayerInfo attacker;
    attacker.userId = 812;
    attacker.name(std::string("Liu Ye"));
    attacked.player = std::make_unique<PB::CommonPlayerInfo>(std::move(attacker));
    // The duel arrives before any frame has run. Starting the world's parts in the next frame must
    // not empty the queues, so one message and one fight still wait afterwards.
    service->OnMatchBattle(attacked);
    Frame(); // the world's parts start
    ASSERT_EQ(model->siegeModel->matchMessages.size(), 1u);
    EXPECT_NE(model->siegeModel->matchMessages.front().find("Liu Ye"), std::string::npos);
    EXPECT_EQ(model->siegeModel->matchBattles.size(), 1u);
}

TEST_F(NationWarBattleTest, APreviewedLegionFightShowsTheBarbariansOrTheCitysGuardsWithTheEnemyLevel) {
    const std::string guards = City(1).city->cityName + Utils::StringLangUtil::Instance().STR_NW_GUARD();
    struct Case {
        // For 945 the constant's value becomes 1001 and equals the request's first legion, so the
        // enemy takes text 865 and the barbarian faction; 946 leads to text 864. With 0 no
        // constant is redirected, and the enemy is city 1's guard with the owner's faction.
        int constantNamingTheLegion; // the constant whose value is the fight's first legion, or 0
        bool levelGiven;
        std::string name;
        std::uint32_t faction;
        std::int32_t level;
    } const cases[] = {
        {945, true, Utils::Localized::Instance().Replace(865), std::uint32_t(Country::Barbarian), 7},
        {946, true, Utils::Localized::Instance().Replace(864), std::uint32_t(Country::Barbarian), 7},
        {0, false, guards, std::uint32_t(City(1).owner), 1},
    };
    for (const Case& c : cases) {
        model->tables.constant = [&c](int id) {
            // Other constants return their own id, so they do not name legion 1001 by accident.
            return std::vector<int>{id == c.constantNamingTheLegion ? 1001 : id};
        };
        PB::S_Battle_Request_0x210 request = Request(13);
        // Without a given level the enemy gets level 1 and the log notes it once. With 7 nothing
        // is logged.
        if (c.levelGiven) request.enemyLevel(7);
        // Settle steps frames only while no report is there. A report left from the previous case
        // has the same number 130 and would be taken for this one's.
        reported.clear();
        Core::Testing::NetLog log;
        service->OnBattleRequest(request);
        BattleVO* quick = Running();
        ASSERT_NE(quick, nullptr) << c.constantNamingTheLegion;
        ASSERT_TRUE(quick->playerA && quick->playerB);
        EXPECT_EQ(quick->playerA->heroes->size(), quick->heroInfosA.size()) << "the own heroes";
        EXPECT_EQ(quick->playerB->name, c.name) << c.constantNamingTheLegion;
        EXPECT_EQ(quick->playerB->faction, c.faction) << c.constantNamingTheLegion;
        EXPECT_EQ(quick->playerB->level, c.level) << c.constantNamingTheLegion;
        EXPECT_EQ(log.Count("enemy level invalid"), c.levelGiven ? 0 : 1);
        Settle(130);
        ASSERT_FALSE(previewed.empty());
        // The preview is closed before the next case sends its request, so the cases follow one
        // another as they would in play.
        previewed.back()->OnPreviewClose();
    }
}

TEST_F(NationWarBattleTest, OtherBattleSystemsAreLeftAlone) {
    // The war service answers only for its own systems. For 31 it starts nothing, and ten frames
    // pass without a session.
    service->OnBattleRequest(Request(31));
    EXPECT_EQ(Running(), nullptr);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
