// The battle frees what nothing uses any more: once a shown battle's assets are in, the
// bundles that the screens before it left go (with a garbage collection), and at the
// battle's exit the bundles loaded for it go with its own assets. What something retains
// stays.

#include "../../../data/DataFixture.h"
#include "../scene/BattleRun.h"

#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattleTables.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/session/BattleAssetLoader.h"
#include "battle/core/session/BattleSession.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "proto/S_Battle_End_0x211.h"
#include "tools/contentc/ContentCompiler.h"

#include <filesystem>

namespace Vek::Module::Battle {
namespace {

// Joins two worlds in one fixture: the asset manager with two remote bundles, "kept" and "idle",
// and a battle manager with its tables, clock and end report. Each test loads both bundles,
// retains one by name and then reads the bundle count, which falls from 2 to 1 when the idle one
// is unloaded.
class BattleExitAssetsTest : public Vek::Test::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        std::vector<Core::AssetInfo> entries{
            Vek::Test::Entry("kept", Core::AssetSource::BundleRemote, 1, "b/kept"),
            Vek::Test::Entry("idle", Core::AssetSource::BundleRemote, 1, "b/idle")};
        // The checksum comes from serving the bundle, so it has to be written into each entry
        // before the list is handed over on the next line.
        for (Core::AssetInfo& entry : entries) entry.crc = ServeBundle(entry);
        SetBuiltinList(entries);
        // The unit registries and battle utilities are static and outlive a test, so units left by
        // an earlier one would otherwise join this battle.
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        BattleUtility::Clear();
        Testing::RegisterFixtureHeroes();
        Tools::Content::ContentCompiler compiler(BattleTableRowClasses());
        Core::PB::Bytes bytes = compiler.CompileBundle(
            {std::filesystem::path(VEK_SOURCE_DIR) / "content/config/battleType.json"});
        auto asset = std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
        // The registrar must be known before `Initialize` runs, and the configs must be filled
        // before the battle types are read from them.
        Core::ConfigManager::AddRegistrar(&RegisterBattleTables);
        // Calls back at once with the same asset whatever name is asked for, so the tables are
        // ready when `Initialize` returns and no frame is needed.
        configs.assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        configs.Initialize();
        types.configManager = &configs;
        types.Initialize();
        manager.battleModel = &types;
        manager.worldTemplate = Testing::ShippedTemplate();
        manager.engineTime = [this] { return battleClock; };
        // Only notes the battle number. Nothing answers the report, so a test that wants the
        // battle to finish must deliver the server's reply itself.
        manager.sendEnd = [this](const Core::PB::C_Battle_End_0x211& end) { sent.push_back(end.battleNum); };
    }
    void TearDown() override {
        BattleUtility::Clear();
        // A static flag: left set after a headless battle, it would carry over into the next test.
        BattleUtility::LogicOnly = false;
        DataFixture::TearDown();
    }

    // Declared first and so destroyed last: the manager and the configs go while the scene still
    // exists.
    Engine::Scene scene;
    Core::ConfigManager configs;
    BattleModel types;
    BattleManager manager;
    double battleClock = 10.0;
    std::vector<std::uint32_t> sent;
};

TEST_F(BattleExitAssetsTest, TheExitUnloadsTheBundlesNothingRetains) {
    ReadyWithoutDownload();
    // Marks the name as retained before it is loaded; this is the only difference between the two
    // bundles.
    Manager().AddPersist("kept");
    for (const char* name : {"kept", "idle"}) Manager().Load(name, true, nullptr);
    Frame(0.0);
    ASSERT_EQ(Manager().BundlesCount(), 2);
    manager.assetManager = &Manager();

    auto provider = std::make_shared<BundleProvider>();
    const Core::PB::Bytes bytes = Testing::CompileFile("tests/battle/core/data/fixtures/battle_1v1.json");
    ASSERT_TRUE(provider->Init(std::span<const std::uint8_t>(bytes.data(), bytes.size())));
    BattleVO battle;
    battle.id = 5;
    // Makes the battle headless, which is why the manager drops its session as soon as the reply
    // is accepted.
    battle.isQuickResult = true;
    battle.battleManager = &manager;
    battle.battleData = provider->battleData();
    battle.heroInfosA = *BattleCreator::CreateHeroInfos(battle.battleData->legionA, 1);
    battle.heroInfosB = *BattleCreator::CreateHeroInfos(battle.battleData->legionB(), 1);
    battle.Start();
    // Stops at the first end report, with a limit of 100 frames, about 1.7 seconds of battle
    // clock, so a battle that never ends fails the next assertion instead of hanging.
    for (int i = 0; i < 100 && sent.empty(); ++i) {
        battleClock += 1.0 / 60.0;
        scene.RunFrame();
    }
    ASSERT_EQ(sent, std::vector<std::uint32_t>{5});
    EXPECT_EQ(Manager().BundlesCount(), 2) << "nothing goes while the battle runs";
    Core::PB::S_Battle_End_0x211 end;
    end.battleNum = 5;
    // Plays the server's part. The reply carries the battle's own number, 5, and the exit with its
    // unloading happens inside this call, since no frame runs before the checks.
    manager.session->OnReceiveBattleEnd(end);
    ASSERT_EQ(manager.session, nullptr) << "a headless battle exits once its end is accepted";
    EXPECT_EQ(Manager().BundlesCount(), 1) << "the retained bundle stays, the idle one goes";
}

TEST_F(BattleExitAssetsTest, AShownBattleUnloadsTheIdleBundlesOnceItsAssetsAreIn) {
    ReadyWithoutDownload();
    Manager().AddPersist("kept");
    for (const char* name : {"kept", "idle"}) Manager().Load(name, true, nullptr);
    Frame(0.0);
    ASSERT_EQ(Manager().BundlesCount(), 2);

    // A battle with nothing of its own to load: its assets are in at once.
    BattleData data;
    BattleVO battle;
    auto* session = Engine::GameObject::Create("BattleSession")->AddComponent<BattleSession>();
    session->battleVO = &battle;
    session->battleData = &data;
    session->assetManager = &Manager();
    session->gameVar = [] { return static_cast<int>(rmBattleAudio); };
    // No frame runs between this call and the count, so the unloading must happen within the start
    // itself when there is nothing to wait for.
    session->StartBattle();
    EXPECT_EQ(Manager().BundlesCount(), 1) << "the retained bundle stays, the idle one goes";
    // The session holds plain pointers to the local record and data, so it lets go of them before
    // they leave scope.
    session->Clear();
    Engine::Object::Destroy(session->GetGameObject());
}

} // namespace
} // namespace Vek::Module::Battle
