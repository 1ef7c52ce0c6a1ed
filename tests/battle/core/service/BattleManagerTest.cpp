// The battle service hands the battle context the battle-type table when it starts and
// takes the table and the bundle back, clearing the context, when it is cleaned up. The
// bundle's loading itself is played by the road to play (the client's log names it).

#include "../scene/BattleRun.h"

#include "battle/core/service/BattleManager.h"

#include "battle/core/data/BundleAudioData.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/model/BattleModel.h"
#include "battle/core/world/BattleUtility.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "proto/CommonBattleHeroAttr.h"
#include "proto/PropConfig.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vek::Module::Battle {
namespace {

// The context's members are static, so the test plants a model, a bundle, sounds and a non-zero
// counter in them and checks that one Cleanup call empties them all. It also relies on the
// constructor publishing the service as BattleManager::instance, before Initialize has run.
TEST(BattleManagerTest, GivesTheContextItsTablesAndTakesThemBack) {
    BattleModel types;
    BattleManager service;
    EXPECT_EQ(BattleManager::instance, &service);
    // Set before Initialize, because that call is what passes the model on to BattleUtility.
    service.battleModel = &types;
    service.Initialize();
    EXPECT_EQ(service.Status(), Core::InitState::Inited) << "without an asset manager: logged, not waiting";
    EXPECT_EQ(BattleUtility::battleModel, &types);

    // Planted by hand, since no bundle is loaded here and Cleanup would otherwise have nothing to
    // take back.
    BattleUtility::InitializeBundleData(std::make_shared<BundleProvider>());
    BattleUtility::InitializeBundleAudioData(std::make_shared<BundleAudioData>());
    // Any non-zero value would do: the 0 expected after the cleanup then proves a reset and not
    // merely an untouched default.
    BattleUtility::uidpool = 40;
    // The last battle's statistics, left after its exit.
    service._recordData[7][DamageValueType::Attack] = 120;
    service._heroInfos[0][7] = {.name = "hero_101", .kind = 0, .heroId = 101};
    service.Cleanup();
    EXPECT_EQ(BattleUtility::battleModel, nullptr);
    EXPECT_EQ(BattleUtility::bundleData(), nullptr);
    EXPECT_EQ(BattleUtility::bundleAudioData(), nullptr) << "the battle sounds go with the bundle";
    EXPECT_TRUE(service._recordData.empty()) << "no statistics outlive the cleanup";
    EXPECT_TRUE(service._heroInfos.empty());
    EXPECT_EQ(BattleUtility::uidpool, 0) << "the context is cleared";
    EXPECT_EQ(service.Status(), Core::InitState::None);
}

// The display loot's own draw lands on a troop of the wave and reaches every troop.
TEST(BattleManagerTest, TheLootDrawPicksEveryTroopOfTheWaveAndNoOther) {
    BattleManager service;
    ASSERT_TRUE(service.lootDraw) << "plugged from the start";
    // With one troop the only index in range is 0, so this draw is exact in spite of being random.
    EXPECT_EQ(service.lootDraw(1), 0);
    std::vector<int> hits(4, 0);
    // The draw is random, so the loop count keeps the test stable: with four equally likely
    // troops, the chance that a given one is missed 400 times is 0.75 to the power 400, about 1 in
    // 10^50.
    for (int i = 0; i < 400; ++i) {
        const int troop = service.lootDraw(4);
        ASSERT_GE(troop, 0);
        ASSERT_LT(troop, 4);
        ++hits[static_cast<std::size_t>(troop)];
    }
    for (int troop = 0; troop < 4; ++troop) EXPECT_GT(hits[static_cast<std::size_t>(troop)], 0) << troop;
}

TEST(BattleManagerTest, AHeroRecordOutlivesItsLookupInBothFormsOfTheBundle) {
    const Core::PB::Bytes units = Testing::CompileFile("content/battle/BattleBundle.json");
    // The span only views the buffer of units, so units is declared outside the loop and stays
    // alive for both passes.
    const std::span<const std::uint8_t> bytes(units.data(), units.size());
    for (const bool materialised : {false, true}) {
        BattleManager service;
        service._bundleprov = std::make_shared<BundleProvider>();
        // Both ways of filling the provider must give lookups with the same lifetime: records
        // built up front by Materialise, and records read from the raw bytes. Only the second
        // form's result is checked here.
        if (materialised)
            service._bundleprov->Init(BundleProvider::Materialise(bytes));
        else
            ASSERT_TRUE(service._bundleprov->Init(bytes));
        // The bundle's own record: a troop copy's, which may own its hero, is gone by now.
        const HeroData* hero = service.GetHeroData(101);
        ASSERT_NE(hero, nullptr) << materialised;
        EXPECT_EQ(hero->heroId, 101) << materialised;
    }
}

TEST(BattleManagerTest, LooksUpTheBundleAndMakesHeroesOfServerRecordsForDisplays) {
    Testing::RegisterFixtureHeroes();
    BattleManager service;
    EXPECT_EQ(service.GetLegionData(1001), nullptr) << "no bundle: nothing";
    service._bundleprov = std::make_shared<BundleProvider>();
    const Core::PB::Bytes units = Testing::CompileFile("content/battle/BattleBundle.json");
    ASSERT_TRUE(service._bundleprov->Init(std::span<const std::uint8_t>(units.data(), units.size())));
    BattleUtility::InitializeBundleData(service._bundleprov);
    ASSERT_NE(service.GetLegionData(1001), nullptr);
    // The demo's optional data 1 holds one reinforcement.
    EXPECT_NE(dynamic_cast<ReliefData*>(service.GetEffectDataFromOptional(EffectKind::Relief, 1)), nullptr);
    // The same id 1 asked for with another kind gives null, so the kind has to match as well as
    // the id.
    EXPECT_EQ(service.GetEffectDataFromOptional(EffectKind::PropertyEffect, 1), nullptr);
    EXPECT_EQ(service.GetOptionalData(0), nullptr) << "an id of 0 or less is none";
    EXPECT_EQ(service.GetTroopData(250), nullptr);
    EXPECT_EQ(service.GetHeroData(250), nullptr);

    // Attack (8) as a plain attribute.
    Props::PropConfig::Slots slots;
    auto attackRow = std::make_shared<Core::PB::PropConfig>();
    attackRow->id(8);
    attackRow->isPercent(false);
    slots[8] = attackRow;
    Props::PropConfig::Initialize(slots);
    Core::PB::CommonBattleHeroAttr record;
    // The hero id sits in the low 8 bits and the level above them: 201 + 30 * 256 = 7881. Parsing
    // must give back id 201, while the 30 has to lose to the level 9 passed to ParseLegionHeroes.
    record.heroId = 201 | (30u << 8);
    const Props::Prop::Ptr attack = Props::Prop::CreateInstance(8, 321.0);
    ASSERT_NE(attack, nullptr);
    record.attr = {Props::Prop::PackProp(*attack)};
    std::vector<Core::PB::CommonBattleHeroAttr> records;
    records.push_back(std::move(record));
    const BattleManager::HeroInfos heroes = BattleManager::ParseLegionHeroes(records, 9);
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]->id, 201);
    EXPECT_EQ(heroes[0]->heroProp->level, 9) << "the caller's level, not the record's";
    EXPECT_DOUBLE_EQ(heroes[0]->heroProp->propSet->values[8], 321.0) << "the record's attributes";
    // The record carries property 8 alone, so any other slot has to stay at zero even though the
    // hero is one of the registered fixture heroes.
    EXPECT_DOUBLE_EQ(heroes[0]->heroProp->propSet->values[5], 0.0) << "not the table's";
    BattleUtility::Clear();
    // The context is static and would otherwise keep this test's provider alive for the next test
    // in the same process.
    BattleUtility::InitializeBundleData(nullptr);
}

} // namespace
} // namespace Vek::Module::Battle
