// Battles built from the game server's request: the own side from the roster (a hero
// without troop data keeps its empty slot), the enemy waves from the bundle's legions
// (a missing legion leaves the waves), and the enemy of a player fight from the
// request's hero records. A built battle played shown reaches its end report.

#include "../scene/BattleRun.h"

#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattleTables.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BuiltBattle.h"
#include "battle/core/session/BattleSession.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/Scene.h"
#include "proto/S_Battle_Request_0x210.h"
#include "tools/contentc/ContentCompiler.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Vek::Module::Battle {
namespace {

class BattleFromRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        BattleUtility::Clear();
        Testing::RegisterFixtureHeroes();
        const std::filesystem::path folder = std::filesystem::path(VEK_SOURCE_DIR) / "content/config";
        Tools::Content::ContentCompiler compiler(BattleTableRowClasses());
        Core::PB::Bytes bytes = compiler.CompileBundle({folder / "battleType.json"});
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
        manager.sendEnd = [this](const Core::PB::C_Battle_End_0x211& end) {
            sent.push_back({end.battleNum, end.result});
        };
        manager.lootDraw = [](int) { return 0; };
        const Core::PB::Bytes units =
            Testing::CompileFile("tests/battle/core/data/fixtures/battle_5v5_lord.json");
        manager._bundleprov = std::make_shared<BundleProvider>();
        ASSERT_TRUE(manager._bundleprov->Init(std::span<const std::uint8_t>(units.data(), units.size())));
        BattleUtility::InitializeBundleData(manager._bundleprov);
        // The roster's fighters: 206 has no troop data in the bundle.
        manager.ownSide.fightingHeroes = [] {
            BattleManager::HeroInfos heroes;
            for (int id : {101, 206, 102}) heroes.push_back(HeroInfo::CreateInstance(id, true));
            return heroes;
        };
    }
    void TearDown() override {
        BattleUtility::Clear();
        BattleUtility::LogicOnly = false;
    }
    void Frame() {
        now += 1.0 / 60.0;
        scene.RunFrame();
    }

    Engine::Scene scene;
    Core::ConfigManager configs;
    BattleModel types;
    BattleManager manager;
    double now = 10.0;
    struct End {
        std::uint32_t battleNum, result;
    };
    std::vector<End> sent;
};

std::shared_ptr<Core::PB::S_Battle_Request_0x210> RequestOfType(std::uint32_t type) {
    auto msg = std::make_shared<Core::PB::S_Battle_Request_0x210>();
    msg->result = 1;
    msg->battleSys = type;
    msg->battleNum = 31;
    return msg;
}

TEST_F(BattleFromRequestTest, TheOwnSideComesFromTheRosterAndTheWavesFromTheBundle) {
    auto msg = RequestOfType(60);
    msg->enemyLevel(7);
    msg->commonItems = {0x10001u, 0x10002u, 0x10003u};
    const LegionData* wave = manager._bundleprov->GetLegionData(1001);
    ASSERT_NE(wave, nullptr) << "the fixture's first enemy legion";
    const std::shared_ptr<BattleVO> battle = manager.CreatePVEBattle({1001, 4040}, 0, msg, 0);
    ASSERT_NE(battle->battleData, nullptr);
    const LegionData* own = battle->battleData->legionA;
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->troops.size(), 3u);
    EXPECT_NE(own->troops[0], nullptr);
    EXPECT_EQ(own->troops[1], nullptr) << "a hero without troop data keeps its slot";
    EXPECT_NE(own->troops[2], nullptr);
    ASSERT_EQ(battle->heroInfosA.size(), 3u);
    EXPECT_EQ(battle->heroInfosA[1]->id, 206);
    EXPECT_EQ(battle->battleData->enemeyLegions, std::vector<LegionData*>{const_cast<LegionData*>(wave)})
        << "a missing legion leaves the waves";
    EXPECT_EQ(battle->enemyLevel, 7);
    EXPECT_EQ(battle->heroInfosB.size(), wave->troops.size());
    for (const auto& hero : battle->heroInfosB) EXPECT_EQ(hero->heroProp->level, 7);
    ASSERT_NE(battle->lootVO, nullptr);
    ASSERT_EQ(battle->lootVO->battleLoots.size(), 1u);
    EXPECT_EQ(battle->lootVO->battleLoots[0].at(0).size(), 3u) << "every common item on the drawn troop";
    EXPECT_FALSE(battle->isSetNPCHP);
}

TEST_F(BattleFromRequestTest, APlayerFightTakesTheRequestsHeroesAndFormationOneWithoutOne) {
    auto msg = RequestOfType(28);
    Core::PB::CommonBattleHeroAttr later, first, reinforcement;
    later.heroId = 205 | (3u << 8);
    later.heroUid = 9;
    later.leftHP(2500);
    later.param1(5u * 1024u);
    first.heroId = 201;
    first.heroUid = 8;
    reinforcement.heroId = 202;
    reinforcement.mainHero(201);
    msg->enemyHeroAttrs.push_back(std::move(later));
    msg->enemyHeroAttrs.push_back(std::move(first));
    msg->enemyHeroAttrs.push_back(std::move(reinforcement));
    msg->enemyLevel(20);
    const std::shared_ptr<BattleVO> battle = manager.CreatePvPBattle(msg);
    EXPECT_TRUE(battle->isPvP);
    ASSERT_EQ(battle->battleData->enemeyLegions.size(), 1u);
    const LegionData* enemy = battle->battleData->enemeyLegions.front();
    ASSERT_NE(enemy->formationData, nullptr);
    EXPECT_EQ(enemy->formationData, manager._bundleprov->GetFormationData(1))
        << "no enemy formation: formation 1";
    ASSERT_EQ(battle->heroInfosB.size(), 2u) << "the reinforcement is not in the list";
    EXPECT_EQ(battle->heroInfosB[0]->id, 201) << "the hero rows' formation order";
    EXPECT_EQ(battle->heroInfosB[0]->heroProp->level, 20) << "level bits 0: the request's level";
    const HeroInfo& dark = *battle->heroInfosB[1];
    EXPECT_EQ(dark.heroProp->level, 3);
    EXPECT_EQ(dark.battleId, 9);
    EXPECT_FLOAT_EQ(dark.leftHpPer, 0.25f);
    EXPECT_TRUE(dark.isDarkhero && dark.isCarmothero && dark.isViolethero && dark.isGoldHero);
    EXPECT_EQ(dark.darkHeroDestiny, 2);
    ASSERT_NE(battle->refHeroInfoB, nullptr);
    EXPECT_EQ(battle->refHeroInfoB->mainheroid, 201);
}

// The enemy lord's flags name its library skills in casting order; a flag naming no
// library skill is left out, and a lord without flags has no library.
TEST_F(BattleFromRequestTest, AnEnemyLordBringsTheLibraryItsFlagsName) {
    const Core::PB::Bytes units = Testing::CompileFile("content/battle/BattleBundle.json");
    manager._bundleprov = std::make_shared<BundleProvider>();
    ASSERT_TRUE(manager._bundleprov->Init(std::span<const std::uint8_t>(units.data(), units.size())));
    auto request = [](std::vector<std::uint32_t> flags) {
        auto msg = RequestOfType(28);
        Core::PB::CommonBattleHeroAttr hero;
        hero.heroId = 201;
        hero.heroUid = 8;
        msg->enemyHeroAttrs.push_back(std::move(hero));
        msg->enemyMaster = std::make_unique<Core::PB::CommonMasterAttr>();
        msg->enemyMaster->masterId = 1;
        msg->enemyMaster->masterSkills = {1, 3};
        msg->enemyMaster->masterFlag = std::move(flags);
        return msg;
    };
    const std::shared_ptr<BattleVO> battle = manager.CreatePvPBattle(request({12, 99, 11}));
    const LegionData* enemy = battle->battleData->enemeyLegions.at(0);
    ASSERT_NE(enemy->masterData, nullptr);
    EXPECT_EQ(enemy->masterData->skills.size(), 2u);
    ASSERT_NE(enemy->libraryData, nullptr);
    std::vector<int> library;
    for (const SkillData* skill : enemy->libraryData->skills) library.push_back(skill->id);
    EXPECT_EQ(library, (std::vector<int>{12, 11}));
    const std::shared_ptr<BattleVO> plain = manager.CreatePvPBattle(request({}));
    EXPECT_EQ(plain->battleData->enemeyLegions.at(0)->libraryData, nullptr);
}

TEST_F(BattleFromRequestTest, ABuiltBattlePlayedShownReportsItsEnd) {
    // The demo content's bundle, as the client plays it.
    const Core::PB::Bytes units = Testing::CompileFile("content/battle/BattleBundle.json");
    manager._bundleprov = std::make_shared<BundleProvider>();
    ASSERT_TRUE(manager._bundleprov->Init(std::span<const std::uint8_t>(units.data(), units.size())));
    BattleUtility::InitializeBundleData(manager._bundleprov);
    const std::shared_ptr<BattleVO> battle = manager.CreatePVEBattle({1001}, 0, RequestOfType(60), 0);
    battle->Start();
    for (int i = 0; i < 60 * 60 && sent.empty(); ++i) Frame();
    ASSERT_EQ(sent.size(), 1u) << "the shown battle ended within its time";
    EXPECT_EQ(sent.front().battleNum, 31u);
    const std::uint32_t result = sent.front().result;
    EXPECT_TRUE(result == 0 || result % 4 == 1) << result;
}

} // namespace
} // namespace Vek::Module::Battle
