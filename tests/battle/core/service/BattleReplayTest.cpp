// Replays through bytes: a recorded battle packed at its start and completed at its end,
// sent as the save message and read back as the load message (or kept in the player's
// folder as a ".replay" file), plays the same steps to the same result. A won battle
// of type 10 is saved as 266. A replay of another battle version, of a type without
// row, with a missing legion or without an own hero is refused with message 46.

#include "../scene/BattleRun.h"

#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattleTables.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/session/BattleSession.h"
#include "data/config/ConfigManager.h"
#include "data/persist/PersistService.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/Scene.h"
#include "player/props/PropConfig.h"
#include "proto/C_Battle_ReplaySave_0x212.h"
#include "proto/Codec.h"
#include "proto/PropConfig.h"
#include "proto/S_Battle_End_0x211.h"
#include "proto/S_Battle_ReplayLoad_0x212.h"
#include "proto/S_Battle_Request_0x210.h"
#include "tools/contentc/ContentCompiler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Vek::Module::Battle {
namespace {

// Only type 10 saves its replay. A type missing from these rows, such as 77, is what the refusal
// test uses as a type without row.
constexpr const char* kReplayTypeRows = R"({"row": "BattleTypeConfig", "rows": [
  {"battleType": 10, "battleMapId": 1, "bAutoPlay": true, "bSaveReplay": true},
  {"battleType": 100, "battleMapId": 1, "bAutoPlay": true}]})";

// The attribute rows of the fixture heroes' attributes, all plain (not percent).
void InstallAttributeRows() {
    Props::PropConfig::Slots slots;
    for (int id : {5, 8, 64, 65, 77, 79, 127}) {
        auto row = std::make_shared<Core::PB::PropConfig>();
        row->id(id);
        row->isPercent(false);
        // The slot index is the attribute id itself; slots of ids not listed stay empty.
        slots[static_cast<std::size_t>(id)] = row;
    }
    Props::PropConfig::Initialize(slots);
}

// When nothing starts, as with a refused replay, digests stays empty and battle stays null, so
// tests check these before they compare.
struct Played {
    std::vector<std::uint64_t> digests;
    // The record that ran, kept by the service as the last one that exited.
    const BattleVO* battle = nullptr;
};

class BattleReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        BattleUtility::Clear();
        Testing::RegisterFixtureHeroes();
        InstallAttributeRows();
        // One file and one player folder per test: ctest runs the tests of this file in
        // parallel processes.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::filesystem::path rows =
            std::filesystem::path(VEK_BINARY_DIR) / ("battle_replay_rows_" + test + ".json");
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the compiler below reads a complete file.
        std::ofstream(rows) << kReplayTypeRows;
        Tools::Content::ContentCompiler compiler(BattleTableRowClasses());
        Core::PB::Bytes bytes = compiler.CompileBundle({rows});
        auto asset = std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
        Core::ConfigManager::AddRegistrar(&RegisterBattleTables);
        configs.assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        configs.Initialize();
        types.configManager = &configs;
        types.Initialize();
        manager.battleModel = &types;
        manager.worldTemplate = Testing::ShippedTemplate();
        manager.engineTime = [this] { return now; };
        manager.sendEnd = [this](const Core::PB::C_Battle_End_0x211& end) { ends.push_back(end.battleNum); };
        manager.sendReplay = [this](const Core::PB::C_Battle_ReplaySave_0x212& replay) {
            // Keeps the encoded bytes instead of the message, so a test that reads the replay goes
            // through the codec both ways. Only the last replay sent is kept.
            saved = Core::PB::Encode(replay);
        };
        manager.showSysmsg = [this](int id) { messages.push_back(id); };
        // A fixed draw keeps chance outside the battle seed from making two runs differ.
        manager.lootDraw = [](int) { return 0; };
        manager.selfLevel = [] { return 9; };
        manager._bundleprov = std::make_shared<BundleProvider>();
        const Core::PB::Bytes units =
            Testing::CompileFile("tests/battle/core/data/fixtures/battle_5v5_lord.json");
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs on a bundle
        // that did not load.
        ASSERT_TRUE(manager._bundleprov->Init(std::span<const std::uint8_t>(units.data(), units.size())));
        BattleUtility::InitializeBundleData(manager._bundleprov);
        // The version is static and comes from the same bundle the units do, so a replay recorded
        // here carries the version the manager accepts.
        BattleManager::battle_version = manager._bundleprov->BattleVersion();
        // Three own heroes, which is why the saved replay is expected to hold three entries in
        // selfHeroAttrs.
        manager.ownSide.getFights = [] {
            BattleManager::HeroInfos heroes;
            for (int id : {101, 102, 103}) heroes.push_back(HeroInfo::CreateInstance(id, true));
            return heroes;
        };
        folder = std::filesystem::path(VEK_BINARY_DIR) / ("battle_replay_player_" + test);
        // A replay file left by an earlier run would let the check for duel.replay pass without
        // anything having been written.
        std::filesystem::remove_all(folder);
        persist = std::make_unique<Core::PersistService>(
            [] { return Core::PlayerServerIdentity{.playerId = 7, .serverName = "demo", .subId = 1}; },
            [this] { return folder.string(); });
        manager.persist = persist.get();
    }
    void TearDown() override {
        BattleUtility::Clear();
        BattleUtility::LogicOnly = false;
    }

    // Plays what `start` starts until it exits, collecting the digest after every step.
    Played Play(const std::function<void()>& start) {
        Played played;
        start();
        BattleWorld* hooked = nullptr;
        // At most 7200 frames, two minutes of play at 60 frames a second.
        for (int i = 0; i < 60 * 120; ++i) {
            now += 1.0 / 60.0;
            scene.RunFrame();
            BattleWorld* world = manager.session != nullptr ? manager.session->battleWorld : nullptr;
            // The world exists only some frames after the start, so it is looked for after each
            // frame and hooked once. Steps made before the hook is set are not in the digests, and
            // this applies to the recording and its replay alike.
            if (world != nullptr && world != hooked) {
                hooked = world;
                played.battle = manager.session->battleVO;
                world->OnStepped = [&played] { played.digests.push_back(BattleDigest::Compute()); };
            }
            // Plays the server's part: the answer carries the number of the battle that waits, as
            // an end with another number would be ignored. The session is gone after it, so the
            // check below leaves the loop in the same pass.
            if (manager.session != nullptr && manager.session->waitingForEnd) {
                Core::PB::S_Battle_End_0x211 end;
                end.battleNum = static_cast<std::uint32_t>(manager.session->battleVO->id);
                manager.session->OnReceiveBattleEnd(end);
            }
            // A missing session also describes the frames before the battle has begun, so the loop
            // may stop only after a world was seen. If nothing ever starts, it runs all its frames
            // and returns no digests.
            if (hooked != nullptr && manager.session == nullptr) break;
        }
        return played;
    }
    Played PlayRecorded(const std::string& file = {}) {
        return Play([this, file] {
            auto msg = std::make_shared<Core::PB::S_Battle_Request_0x210>();
            msg->result = 1;
            msg->battleSys = 10;
            msg->battleNum = 55;
            auto battle = manager.CreatePVEBattle({1001}, 0, msg, 0);
            // Set before Start(). An empty name sends the replay through sendReplay, any other
            // keeps it in the player's folder.
            battle->replay_file = file;
            battle->Start();
        });
    }
    Core::PB::S_Battle_ReplayLoad_0x212 SavedReplay() const {
        // Each call decodes the bytes anew, so a caller may change or move from its copy. If
        // decoding fails, the check is reported and an empty message is returned in place of a
        // null access.
        auto load = Core::PB::DecodeAs<Core::PB::S_Battle_ReplayLoad_0x212>(saved);
        EXPECT_NE(load, nullptr);
        return load ? std::move(*load) : Core::PB::S_Battle_ReplayLoad_0x212{};
    }

    Engine::Scene scene;
    Core::ConfigManager configs;
    BattleModel types;
    BattleManager manager;
    std::filesystem::path folder;
    std::unique_ptr<Core::PersistService> persist;
    // Cut to 61 as the seed; the clock reaches 62 after about 30 frames, so the battle has to
    // begin before then.
    double now = 61.5;
    std::vector<std::uint32_t> ends;
    std::vector<int> messages;
    Core::PB::Bytes saved;
};

TEST_F(BattleReplayTest, ASavedReplayReadBackPlaysTheSameStepsToTheSameResult) {
    const Played original = PlayRecorded();
    ASSERT_FALSE(original.digests.empty());
    ASSERT_NE(original.battle, nullptr);
    // Copied now because the service keeps only the last record that exited, and the replay below
    // takes its place. The test does not fix who wins; both outcomes lead to a definite saved
    // type.
    const bool win = original.battle->resultVO.isWin;
    ASSERT_FALSE(saved.empty()) << "the replay went to the server";
    const Core::PB::S_Battle_ReplayLoad_0x212 load = SavedReplay();
    EXPECT_EQ(load.battleType, win ? 266u : 10u) << "a win adds 256";
    EXPECT_EQ(load.randSeed, 61u) << "the seed the battle used";
    EXPECT_EQ(load.npcLegionIds, std::vector<std::uint32_t>{1001});
    EXPECT_EQ(load.selfLevel, 9u);
    EXPECT_EQ(load.selfHeroAttrs.size(), 3u);
    EXPECT_EQ(load.replayVersion, static_cast<std::uint32_t>(BattleManager::battle_version));
    ASSERT_EQ(ends, std::vector<std::uint32_t>{55});

    // The clock runs on from the first battle and is not set back, so equal digests mean the
    // replay took its seed from the message and not from the clock.
    const Played replay = Play([&] { manager.OnBattleReplayLoad(load); });
    EXPECT_EQ(replay.digests, original.digests) << "step by step the same battle";
    ASSERT_NE(replay.battle, nullptr);
    EXPECT_TRUE(replay.battle->isReplay);
    EXPECT_EQ(replay.battle->resultVO.isWin, win);
    // The 256 added for a win is taken off again: 266 in the message plays as type 10.
    EXPECT_EQ(replay.battle->battleType, 10);
    EXPECT_EQ(ends.size(), 1u) << "a replay reports no end";
    EXPECT_TRUE(messages.empty());
}

TEST_F(BattleReplayTest, AReplayKeptInThePlayersFolderPlaysTheSameBattle) {
    const Played original = PlayRecorded("duel");
    EXPECT_TRUE(saved.empty()) << "a local replay is not sent";
    ASSERT_TRUE(persist->UserPath());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(*persist->UserPath()) / "duel.replay"));
    // The name goes in without its ".replay" ending, just as it was given when the battle was
    // recorded.
    const Played replay = Play([&] { manager.ReconstructBattle("duel"); });
    EXPECT_EQ(replay.digests, original.digests);
    // Makes sure the comparison above was not between two empty lists.
    const std::size_t before = replay.digests.size();
    EXPECT_EQ(Play([&] { manager.ReconstructBattle("../duel"); }).digests.size(), 0u)
        << "no way out of the player's folder";
    EXPECT_GT(before, 0u);
}

TEST_F(BattleReplayTest, APlayerReplayWhoseEnemyFormationNamesNoneLinesTheEnemyUpInFormation1) {
    PlayRecorded();
    Core::PB::S_Battle_ReplayLoad_0x212 load = SavedReplay();
    // The same fight as against another player whose set-up named no formation.
    load.npcLegionIds.clear();
    // The enemy gets the three own heroes of the same recording. With the legion ids cleared, the
    // enemy side has to be built from these attributes.
    load.enemyHeroAttrs = SavedReplay().selfHeroAttrs;
    load.enemyLevel(9);
    // The shift binds before the or, so the value is 131072: 0 in the lower 16 bits, the
    // formation, and 2 in the upper.
    load.enemyFormation(0u | 2u << 16);
    const Played replay = Play([&] { manager.OnBattleReplayLoad(load); });
    ASSERT_NE(replay.battle, nullptr);
    ASSERT_NE(replay.battle->battleData, nullptr);
    ASSERT_EQ(replay.battle->battleData->enemeyLegions.size(), 1u);
    const FormationData* formation = replay.battle->battleData->enemeyLegions.front()->formationData;
    ASSERT_NE(formation, nullptr) << "formation 0 is formation 1";
    EXPECT_EQ(formation->id, 1);
}

TEST_F(BattleReplayTest, AReplayThatCannotBePlayedIsRefusedWithMessage46) {
    PlayRecorded();
    const Core::PB::S_Battle_ReplayLoad_0x212 good = SavedReplay();
    const std::function<void(Core::PB::S_Battle_ReplayLoad_0x212&)> faults[] = {
        [](auto& load) { load.replayVersion += 1; },
        [](auto& load) { load.battleType = 77; },
        [](auto& load) {
            // 1001 stays valid, so the case shows that one unknown legion among good ones is
            // enough for a refusal.
            load.npcLegionIds = {1001, 4040};
        },
        [](auto& load) { load.selfHeroAttrs.clear(); },
    };
    for (const auto& fault : faults) {
        // Every fault gets a fresh copy made through the codec, so the faults do not add up and
        // each refusal has a single cause.
        auto load = Core::PB::DecodeAs<Core::PB::S_Battle_ReplayLoad_0x212>(Core::PB::Encode(good));
        fault(*load);
        messages.clear();
        manager.OnBattleReplayLoad(*load);
        // The list is compared as a whole, so the message has to be shown exactly once. No frame
        // runs in between: the refusal happens inside the call.
        EXPECT_EQ(messages, std::vector<int>{BattleManager::kReplayRefused});
        EXPECT_TRUE(manager.pendings.empty()) << "nothing started";
    }
}

} // namespace
} // namespace Vek::Module::Battle
