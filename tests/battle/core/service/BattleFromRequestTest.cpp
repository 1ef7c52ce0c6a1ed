// Battles built from the game server's request: the own side from the roster (a hero
// without troop data keeps its empty slot), the enemy waves from the bundle's legions
// (a missing legion leaves the waves), and the enemy of a player fight from the
// request's hero records. A built battle played shown reaches its end report.

#include "../scene/BattleRun.h"

#include "tests/core/LogCapture.h"

#include "battle/ai/effects/EffectEntries.h"
#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattleTables.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BuiltBattle.h"
#include "battle/core/session/BattleSession.h"
#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "proto/CommonMasterAttr.h"
#include "proto/CommonPlayerInfo.h"
#include "proto/S_Battle_Request_0x210.h"
#include "tools/contentc/ContentCompiler.h"

#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Vek::Module::Battle {
namespace {

// Sets up a battle manager whose inputs are all fixed: tables compiled from the content folder, a
// fixture bundle of legions, a roster of three heroes, a clock moved by hand and a loot draw that
// returns 0. Tests either inspect the record built from a request or play it, with the end reports
// collected in `sent`.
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
        // Answers synchronously and ignores the name, so `Initialize` can finish without a frame.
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
        // Fixes the draw at troop 0, which lets a test look the loot up by that key.
        manager.lootDraw = [](int) { return 0; };
        const Core::PB::Bytes units =
            Testing::CompileFile("tests/battle/core/data/fixtures/battle_5v5_lord.json");
        manager._bundleprov = std::make_shared<BundleProvider>();
        ASSERT_TRUE(manager._bundleprov->Init(std::span<const std::uint8_t>(units.data(), units.size())));
        // The static battle utilities take the same provider as the manager. A test that plays a
        // battle from another bundle repeats both steps, or the two would read different data.
        BattleUtility::InitializeBundleData(manager._bundleprov);
        // The roster's fighters: 206 has no troop data in the bundle.
        manager.ownSide.getFights = [] {
            BattleManager::HeroInfos heroes;
            for (int id : {101, 206, 102}) heroes.push_back(HeroInfo::CreateInstance(id, true));
            return heroes;
        };
    }
    // Clears what is static and would outlive the fixture: the utilities with their bundle data,
    // and the flag for headless battles.
    void TearDown() override {
        BattleUtility::Clear();
        BattleUtility::LogicOnly = false;
    }
    // The clock moves before the scene runs, so the frame sees the new time; one call is a
    // sixtieth of a second.
    void Frame() {
        now += 1.0 / 60.0;
        scene.RunFrame();
    }

    Engine::Scene scene;
    Core::ConfigManager configs;
    BattleModel types;
    BattleManager manager;
    double now = 10.0;
    // Keeps the result beside the number, since the test of a played battle checks both.
    struct End {
        std::uint32_t battleNum, result;
    };
    std::vector<End> sent;
};

// The least a request needs, with the battle number 31 that end reports and replies must carry. It
// is returned non-const so that tests can add heroes, flags and formations.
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
    // 1001 is in the fixture bundle and 4040 is not, so two ids go in and one wave is expected to
    // come out.
    const std::shared_ptr<BattleVO> battle = manager.CreatePVEBattle({1001, 4040}, 0, msg, 0);
    ASSERT_NE(battle->battleData, nullptr);
    const LegionData* own = battle->battleData->legionA;
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->troops.size(), 3u);
    EXPECT_NE(own->troops[0], nullptr);
    // Roster 101, 206, 102 gives troops at 0 and 2 with a null between. Heroes and troops thus
    // share an index, and closing the gap would pair hero 102 with the wrong slot.
    EXPECT_EQ(own->troops[1], nullptr) << "a hero without troop data keeps its slot";
    EXPECT_NE(own->troops[2], nullptr);
    ASSERT_EQ(battle->heroInfosA.size(), 3u);
    EXPECT_EQ(battle->heroInfosA[1]->id, 206);
    // Compares addresses: the wave is the bundle's own legion, not a copy. The cast is there only
    // because the list holds non-const pointers.
    EXPECT_EQ(battle->battleData->enemeyLegions, std::vector<LegionData*>{const_cast<LegionData*>(wave)})
        << "a missing legion leaves the waves";
    EXPECT_EQ(battle->enemyLevel, 7);
    EXPECT_EQ(battle->heroInfosB.size(), wave->troops.size());
    for (const auto& hero : battle->heroInfosB) EXPECT_EQ(hero->heroProp->level, 7);
    ASSERT_NE(battle->lootVO, nullptr);
    // Loot is kept by wave and then by troop. There is one entry for the one wave left, and as the
    // draw returns 0 each time, all three items land on troop 0.
    ASSERT_EQ(battle->lootVO->battleLoots.size(), 1u);
    EXPECT_EQ(battle->lootVO->battleLoots[0].at(0).size(), 3u) << "every common item on the drawn troop";
    EXPECT_FALSE(battle->isSetNPCHP);
}

TEST_F(BattleFromRequestTest, APlayerFightTakesTheRequestsHeroesAndFormationOneWithoutOne) {
    auto msg = RequestOfType(28);
    Core::PB::CommonBattleHeroAttr later, first, reinforcement;
    // The word carries the hero id in its low eight bits and the level above them: 205 | 3 << 8 is
    // 973, read back as hero 205 at level 3.
    later.heroId = 205 | (3u << 8);
    later.heroUid = 9;
    // Health left is sent in ten-thousandths, so 2500 becomes the 0.25 checked below.
    later.leftHP(2500);
    later.param1(5u * 1024u);
    // A bare id has no level bits, so this hero falls back to the request's enemy level, 20.
    first.heroId = 201;
    first.heroUid = 8;
    reinforcement.heroId = 202;
    // Naming a main hero turns the record into a reinforcement: it goes to `refHeroInfoB` and is
    // left out of the fighting heroes, so three records give a list of two.
    reinforcement.mainHero(201);
    // Hero 205 goes in ahead of 201 on purpose. The expected order is the reverse, so the check
    // fails if the request's order is merely kept.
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

// Effect entries reach the sides: a request's packed words onto its heroes (and back into
// a replay's records), the formation skills' texts onto the sides' global effects.
TEST_F(BattleFromRequestTest, EffectEntriesOfTheRequestAndTheFormationsReachTheSides) {
    manager.ownSide.formationSkill = [] { return std::optional<std::string>("1203,0"); };
    manager.ownSide.formationSkills = [](int id, int level) {
        // Answers for formation 3 at level 2 alone. A wrongly unpacked formation word would ask
        // for something else and leave the enemy side without effects.
        return id == 3 && level == 2 ? std::optional<std::string>("877,1|5,0") : std::nullopt;
    };
    auto msg = RequestOfType(28);
    Core::PB::CommonBattleHeroAttr own, enemy;
    own.heroId = 101;
    // The low four bits of a word are the target and the rest is the record id: 14034 is 877 * 16
    // + 2, so record 877 with target 2. The other two words are record 1203 with target 0 and
    // record 99 with target 1.
    own.effects = {14034u, (1203u << 4) | 0u, (99u << 4) | 1u};
    enemy.heroId = 201;
    // Own hero records in the request take the place of the roster: side A has one hero here, not
    // the fixture's three.
    msg->selfHeroAttrs.push_back(std::move(own));
    msg->enemyHeroAttrs.push_back(std::move(enemy));
    // The shift binds before the or: formation id 3 in the low half and level 2 in the high half.
    msg->enemyFormation(3u | 2u << 16);
    const std::shared_ptr<BattleVO> battle = manager.CreatePvPBattle(msg);
    const EffectData* strike = manager._bundleprov->effectTable()->GetEffectData(877);
    const EffectData* buff = manager._bundleprov->effectTable()->GetEffectData(1203);
    ASSERT_NE(strike, nullptr);
    ASSERT_EQ(battle->heroInfosA.size(), 1u);
    const auto& entries = battle->heroInfosA[0]->effectEntries;
    ASSERT_EQ(entries.size(), 3u) << "a word without a record keeps its entry";
    EXPECT_EQ(entries[0]->effectTarget, EntryTarget::Skill);
    EXPECT_EQ(entries[0]->effectData, strike);
    EXPECT_EQ(entries[1]->effectData, buff);
    EXPECT_EQ(entries[2]->effectData, nullptr);
    // Packing the hero again must give the same three words in the same order. The entry for 99
    // survives although it has no record, because its id and target are kept apart from the record
    // pointer.
    EXPECT_EQ(BattleManager::PackHeroAttr(*battle->heroInfosA[0]).effects,
              (std::vector<std::uint32_t>{14034u, 1203u << 4, (99u << 4) | 1u}));
    ASSERT_EQ(battle->globalEffectsA.size(), 1u);
    EXPECT_EQ(battle->globalEffectsA[0]->effectData, buff);
    // The text "877,1|5,0" holds two entries split at the bar. Here an entry without a record is
    // dropped, unlike a hero's packed words, where it stays with a null record.
    ASSERT_EQ(battle->globalEffectsB.size(), 1u) << "record 5 is not in the table";
    EXPECT_EQ(battle->globalEffectsB[0]->effectData, strike);
    EXPECT_EQ(battle->globalEffectsB[0]->effectTarget, EntryTarget::Attack);
}

TEST_F(BattleFromRequestTest, ABuiltBattlePlayedShownReportsItsEnd) {
    // The demo content's bundle, as the client plays it.
    const Core::PB::Bytes units = Testing::CompileFile("content/battle/BattleBundle.json");
    manager._bundleprov = std::make_shared<BundleProvider>();
    ASSERT_TRUE(manager._bundleprov->Init(std::span<const std::uint8_t>(units.data(), units.size())));
    BattleUtility::InitializeBundleData(manager._bundleprov);
    const std::shared_ptr<BattleVO> battle = manager.CreatePVEBattle({1001}, 0, RequestOfType(60), 0);
    battle->Start();
    // Allows 3600 frames, a minute of engine time, and stops at the first report.
    for (int i = 0; i < 60 * 60 && sent.empty(); ++i) Frame();
    ASSERT_EQ(sent.size(), 1u) << "the shown battle ended within its time";
    EXPECT_EQ(sent.front().battleNum, 31u);
    const std::uint32_t result = sent.front().result;
    // Accepts 0 or a number that leaves 1 when divided by 4, such as 1, 5 or 9; the message prints
    // any other value. The fight's outcome is left open, so changed demo content need not break
    // the test.
    EXPECT_TRUE(result == 0 || result % 4 == 1) << result;
}

// The ids of entries' records, to compare sides' and heroes' effects.
template <class Entries>
std::vector<int> EntryIds(const Entries& entries) {
    std::vector<int> ids;
    // A null entry becomes -1, so an empty slot shows up in the comparison instead of being read
    // through.
    for (const auto& entry : entries) ids.push_back(entry != nullptr ? entry->entryId : -1);
    return ids;
}

TEST_F(BattleFromRequestTest, BothSidesCarryTheirFormationHeroAndLibraryEffectsAndPlayers) {
    // The demo bundle's effect table holds records 1 and 2.
    const Core::PB::Bytes units = Testing::CompileFile("content/battle/BattleBundle.json");
    manager._bundleprov = std::make_shared<BundleProvider>();
    ASSERT_TRUE(manager._bundleprov->Init(std::span<const std::uint8_t>(units.data(), units.size())));
    BattleUtility::InitializeBundleData(manager._bundleprov);
    CommonUI::CommonPlayer account;
    account.name = "Own lord";
    account.faction = 1;
    // Hands out the address of the local above, which therefore has to live until the battle is
    // built.
    manager.ownSide.account = [&account]() -> const CommonUI::CommonPlayer* { return &account; };
    manager.ownSide.formationSkill = [] { return std::optional<std::string>("1,0"); };
    std::vector<std::pair<int, int>> asked;
    // Gives the same text whatever it is asked, so the recorded pairs are what proves that the id
    // and level were unpacked correctly.
    manager.ownSide.formationSkills = [&asked](int id, int level) {
        asked.emplace_back(id, level);
        return std::string("2,1|1,0");
    };
    auto msg = RequestOfType(28);
    // Id 2 in the low half and level 3 in the high half, so the lookup must receive the pair {2,
    // 3}.
    msg->enemyFormation(2u | 3u << 16);
    msg->selfFlag = {0, 77};
    Core::PB::CommonBattleHeroAttr enemyHero;
    enemyHero.heroId = 201;
    EffectEntry carried;
    carried.entryId = 2;
    carried.effectTarget = static_cast<EntryTarget>(1);
    // Packed by the production code rather than written as a number, so this checks that packing
    // and unpacking agree whatever the layout of the word.
    enemyHero.effects = {EffectEntries::ToPacket(carried)};
    msg->enemyHeroAttrs.push_back(std::move(enemyHero));
    // Left at its defaults: its presence is enough for the enemy legion to get master data, and
    // the sex checked below is set in the player summary instead.
    msg->enemyMaster = std::make_unique<Core::PB::CommonMasterAttr>();
    msg->enemy = std::make_unique<Core::PB::CommonPlayerInfo>();
    msg->enemy->name("Rival");
    msg->enemy->info = 1u << 2; // the sex bit of the packed word

    const std::shared_ptr<BattleVO> battle = manager.CreatePvPBattle(msg);
    EXPECT_EQ(EntryIds(battle->globalEffectsA), std::vector<int>{1}) << "the current formation's skill";
    // A single pair also shows that the own side does not use this lookup: its effect comes from
    // `formationSkill`.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 3}})) << "the enemy formation word's id and level";
    // The entries keep the order of the text, "2,1|1,0", and are not sorted by id.
    EXPECT_EQ(EntryIds(battle->globalEffectsB), (std::vector<int>{2, 1}));
    ASSERT_EQ(battle->heroInfosB.size(), 1u);
    ASSERT_EQ(EntryIds(battle->heroInfosB[0]->effectEntries), std::vector<int>{2})
        << "the packed hero effect";
    // An entry exists even when its record is unknown, so the record pointer needs a check of its
    // own.
    EXPECT_NE(battle->heroInfosB[0]->effectEntries[0]->effectData, nullptr);
    const LibraryData* library = battle->battleData->legionA->libraryData;
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->skills.size(), 2u) << "one slot per library flag, empty ones kept";
    ASSERT_NE(battle->playerA, nullptr);
    // The record owns its own summary, so later changes to the account do not reach a battle
    // already built.
    EXPECT_NE(battle->playerA.get(), &account) << "a copy of the account's summary";
    EXPECT_EQ(battle->playerA->name, "Own lord");
    ASSERT_NE(battle->playerB, nullptr);
    EXPECT_EQ(battle->playerB->name, "Rival");
    const LegionData* enemy = battle->battleData->enemeyLegions.front();
    ASSERT_NE(enemy->masterData, nullptr);
    EXPECT_EQ(enemy->masterData->sex, 1) << "the enemy summary's sex";
    // The library is there although the master's flags were never filled in.
    ASSERT_NE(enemy->libraryData, nullptr);
}

TEST_F(BattleFromRequestTest, AMinionTakesItsNewSoldierThroughItsCardsBundleId) {
    const Core::PB::Bytes units = Testing::CompileFile("content/battle/BattleBundle.json");
    manager._bundleprov = std::make_shared<BundleProvider>();
    ASSERT_TRUE(manager._bundleprov->Init(std::span<const std::uint8_t>(units.data(), units.size())));
    BattleUtility::InitializeBundleData(manager._bundleprov);
    // Card 7 is the bundle's new soldier 2; there is no card 9 and no new soldier 7 or 9.
    const std::filesystem::path cards =
        std::filesystem::path(VEK_BINARY_DIR) / "battle_request_minion_cards.json";
    // The stream is a temporary, closed and flushed at the end of this statement, so the compiler
    // below reads a complete file.
    std::ofstream(cards)
        << R"({"row": "MinionCardsConfig", "rows": [{"id": 7, "bundleId": 2, "avatar": "m7"}]})";
    Tools::Content::ContentCompiler compiler(Core::DataConfigRowClasses());
    Core::PB::Bytes bytes = compiler.CompileBundle({cards});
    auto asset = std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
    Core::ConfigManager minions;
    // Must come before `Initialize`, which fills the tables from the registrars known by then.
    Core::ConfigManager::AddRegistrar(&Core::RegisterDataConfigs);
    minions.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
    minions.Initialize();
    manager.configManager = &minions;
    // Minion 7 leads through its card's bundle id to soldier 2, while looking up 7 directly would
    // find nothing. Minion 9 has no card and so expects 0, the mark for no soldier.
    struct Case {
        std::uint64_t minion;
        int soldier; // 0: none
    } cases[] = {{7, 2}, {9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minion);
        auto msg = RequestOfType(28);
        Core::PB::CommonBattleHeroAttr hero;
        hero.heroId = 201;
        hero.minion(c.minion);
        msg->enemyHeroAttrs.push_back(std::move(hero));
        const std::shared_ptr<BattleVO> battle = manager.CreatePvPBattle(msg);
        const LegionData* enemy = battle->battleData->enemeyLegions.front();
        ASSERT_EQ(enemy->troops.size(), 1u);
        // The troop itself must exist in both cases; an unknown minion costs only the new soldier,
        // not the hero's place.
        ASSERT_NE(enemy->troops[0], nullptr);
        const SoldierData* soldier = enemy->troops[0]->newSoldierData;
        EXPECT_EQ(soldier != nullptr ? soldier->soldierId : 0, c.soldier);
        ASSERT_EQ(battle->heroInfosB.size(), 1u);
        // The hero's card pointer must be set exactly when the card was found, so it is checked
        // along with the soldier.
        EXPECT_EQ(battle->heroInfosB[0]->buqusConfig != nullptr, c.soldier != 0) << "the hero keeps its card";
    }
    // The manager belongs to the fixture and outlives the local configs, so the pointer is taken
    // back before they are destroyed.
    manager.configManager = nullptr;
}

// Covers the overload for an enemy given piece by piece instead of in a message: player, level 12,
// heroes, formation 2, type 28 and number 77 are separate arguments, each checked on the record.
TEST_F(BattleFromRequestTest, AnEnemyTheFeatureHoldsFightsWithItsOwnFormationAndLord) {
    auto rival = std::make_shared<CommonUI::CommonPlayer>();
    rival->name = "Held rival";
    Core::PB::CommonBattleHeroAttr second, first;
    second.heroId = 205;
    first.heroId = 201;
    std::vector<Core::PB::CommonBattleHeroAttr> heroes;
    // Added as 205 and then 201, so the expected order has to come from sorting.
    heroes.push_back(std::move(second));
    heroes.push_back(std::move(first));
    Core::PB::CommonMasterAttr lord;
    const std::shared_ptr<BattleVO> battle =
        manager.CreatePvPBattle(rival, 12, heroes, 2, 28, 77, &lord, {0x10001u}, 0, {}, {});
    EXPECT_EQ(battle->id, 77);
    EXPECT_EQ(battle->battleType, 28);
    EXPECT_TRUE(battle->isPvP);
    // The given summary is shared, not copied: the pointers are equal, in contrast to the account
    // on the own side.
    EXPECT_EQ(battle->playerB, rival);
    ASSERT_EQ(battle->battleData->enemeyLegions.size(), 1u);
    const LegionData* enemy = battle->battleData->enemeyLegions.front();
    EXPECT_EQ(enemy->formationData, manager._bundleprov->GetFormationData(2));
    EXPECT_EQ(enemy->troops.size(), 2u);
    ASSERT_EQ(battle->heroInfosB.size(), 2u);
    EXPECT_EQ(battle->heroInfosB[0]->id, 201) << "sorted by the hero rows' formation";
    // The hero id carries no level bits, so the level passed for the enemy applies.
    EXPECT_EQ(battle->heroInfosB[0]->heroProp->level, 12);
    // The count of three includes the empty slot of hero 206.
    EXPECT_EQ(battle->battleData->legionA->troops.size(), 3u) << "the own side from the roster";
    ASSERT_NE(battle->lootVO, nullptr);
    EXPECT_EQ(battle->lootVO->battleLoots.size(), 1u);
}

TEST_F(BattleFromRequestTest, ADebugBatchFightsTheAskedNumberWithTheRequestsSeedAndSumsThemUp) {
    Core::Testing::LogCapture log;
    // The pause between the fights is counted in game time.
    const std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    auto msg = RequestOfType(28);
    // The number of fights asked for; it returns as two seeds, two replay names and "total 2" in
    // the summary.
    msg->para = {2};
    msg->randSeed = 77;
    Core::PB::CommonBattleHeroAttr enemyHero;
    enemyHero.heroId = 201;
    msg->enemyHeroAttrs.push_back(std::move(enemyHero));
    // Sent first, so that a batch started by mistake from this type would spoil the seeds or the
    // count checked below.
    manager.OnBattleRequest(*RequestOfType(60)); // another type is not the batch's
    manager.OnBattleRequest(*msg);
    std::vector<int> seeds;
    std::vector<bool> recorded;
    // Ends when the summary line is logged, or after 300 frames, five seconds of game time, if it
    // never is.
    for (int i = 0; i < 60 * 5 && log.Count(" battle : player ") == 0; ++i) {
        // Two clocks have to move together: this one times the pause between fights, and the one
        // in `Frame` is the manager's engine time. With only one of them advancing, the batch
        // could not get through both fights.
        clock->Advance(1.0 / 60.0);
        Frame();
        // A fight that has reported its end waits for the server, so the test answers for it;
        // without the reply the next fight would not begin.
        if (manager.session != nullptr && manager.session->waitingForEnd) {
            // Read before the reply is delivered, because accepting the reply can end the session
            // and clear the manager's pointer.
            seeds.push_back(manager.session->battleVO->seed);
            recorded.push_back(!manager.session->battleVO->replay_file.empty());
            Core::PB::S_Battle_End_0x211 end;
            end.battleNum = 31;
            manager.session->OnReceiveBattleEnd(end);
        }
    }
    // The second fight reuses the request's seed instead of drawing a new one or counting up.
    EXPECT_EQ(seeds, (std::vector<int>{77, 77}));
    EXPECT_EQ(recorded, (std::vector<bool>{true, true})) << "each fight names its local replay file";
    EXPECT_EQ(log.Count(" , total 2 , win rate "), 1) << "one summary line";
    EXPECT_EQ(log.Count("vs player defender"), 1) << "no enemy player named";
    // Puts real time back for the tests that run after this one.
    Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
}

// The enemy lord's flags name its library skills in casting order; a flag naming no
// library skill keeps its empty slot, and a lord without flags has a library without skills.
TEST_F(BattleFromRequestTest, AnEnemyLordBringsTheLibraryItsFlagsName) {
    const Core::PB::Bytes units = Testing::CompileFile("content/battle/BattleBundle.json");
    manager._bundleprov = std::make_shared<BundleProvider>();
    ASSERT_TRUE(manager._bundleprov->Init(std::span<const std::uint8_t>(units.data(), units.size())));
    // Builds a fresh request at each call, identical but for the lord's flags, so differences
    // between the battles come from the flags alone.
    auto request = [](std::vector<std::uint32_t> flags) {
        auto msg = RequestOfType(28);
        Core::PB::CommonBattleHeroAttr hero;
        hero.heroId = 201;
        hero.heroUid = 8;
        msg->enemyHeroAttrs.push_back(std::move(hero));
        msg->enemyMaster = std::make_unique<Core::PB::CommonMasterAttr>();
        msg->enemyMaster->masterId = 1;
        // The lord's own skills are listed apart from the flags: these two are counted in the
        // master data and do not appear in the library.
        msg->enemyMaster->masterSkills = {1, 3};
        msg->enemyMaster->masterFlag = std::move(flags);
        return msg;
    };
    // The flags are neither in ascending order nor all known. The result 12, -1, 11 shows that
    // they are not sorted and that 99 keeps its place as a null.
    const std::shared_ptr<BattleVO> battle = manager.CreatePvPBattle(request({12, 99, 11}));
    const LegionData* enemy = battle->battleData->enemeyLegions.at(0);
    ASSERT_NE(enemy->masterData, nullptr);
    EXPECT_EQ(enemy->masterData->skills.size(), 2u);
    ASSERT_NE(enemy->libraryData, nullptr);
    std::vector<int> library;
    for (const SkillData* skill : enemy->libraryData->skills)
        library.push_back(skill != nullptr ? skill->id : -1);
    EXPECT_EQ(library, (std::vector<int>{12, -1, 11}));
    // With no flags the library object still exists and its list is empty, so readers need not
    // tell a missing library from an empty one.
    const std::shared_ptr<BattleVO> plain = manager.CreatePvPBattle(request({}));
    ASSERT_NE(plain->battleData->enemeyLegions.at(0)->libraryData, nullptr);
    EXPECT_TRUE(plain->battleData->enemeyLegions.at(0)->libraryData->skills.empty());

    // A bundle without a template lord gives the enemy no lord, but the library its flags name.
    const Core::PB::Bytes lordless = Testing::CompileFile("tests/battle/core/data/fixtures/battle_1v1.json");
    // Replaces the provider only after the checks on the earlier battles, whose legions are held
    // here by plain pointers.
    manager._bundleprov = std::make_shared<BundleProvider>();
    ASSERT_TRUE(manager._bundleprov->Init(std::span<const std::uint8_t>(lordless.data(), lordless.size())));
    // Confirms the premise first: the template's own legion has no lord, so the null checked below
    // is not an accident of the request, which does name one.
    ASSERT_EQ(manager.quickBattleData()->legionA->masterData, nullptr);
    const std::shared_ptr<BattleVO> unled = manager.CreatePvPBattle(request({12, 0}));
    const LegionData* side = unled->battleData->enemeyLegions.at(0);
    EXPECT_EQ(side->masterData, nullptr);
    ASSERT_NE(side->libraryData, nullptr);
    // Two flags give two slots even without a lord, so the library does not depend on the master
    // data.
    EXPECT_EQ(side->libraryData->skills.size(), 2u);
}

} // namespace
} // namespace Vek::Module::Battle
