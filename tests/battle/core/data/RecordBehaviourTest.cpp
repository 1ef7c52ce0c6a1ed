// The little behaviour the records carry: checks, table lookups and readings.

#include "battle/core/data/AvatarData.h"
#include "battle/core/data/BattleDataUtils.h"
#include "battle/core/data/BattleLootVO.h"
#include "battle/core/data/BundleAudioData.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "engine/audio/AudioClip.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

using Core::Testing::LogCapture;

// Builds single records by hand, without a bundle or a provider, and calls the small methods they
// carry. Verify and the lookups that miss are judged by their log lines, the other methods by what
// they return. The records refer to one another by plain pointers, so the locals of a test must
// outlive the calls made on them. Sounds are the exception, being read from JSON text as well.
TEST(RecordBehaviourTest, ChecksNameWhatADefinitionLacks) {
    LogCapture log;
    ProjectileData projectile;
    projectile.name = "arrow";
    projectile.Verify();
    EXPECT_EQ(log.Count("arrow missing projectile fxData"), 1);
    ShieldData shield;
    shield.name = "guard";
    shield.Verify();
    EXPECT_EQ(log.Count("guard missing fxData"), 1);
    FxData fx;
    projectile.projectile = &fx;
    shield.fxData = &fx;
    log.Clear();
    projectile.Verify();
    shield.Verify();
    EXPECT_TRUE(log.entries.empty());
    // Whether an effect counts as logic depends on its class alone: newly made records already
    // answer.
    EXPECT_FALSE(TextEffectData().isLogic());
    EXPECT_TRUE(ReliefData().isLogic());
}

TEST(RecordBehaviourTest, TheEffectTableAnswersTheFirstRowOfAnId) {
    ActivateData first;
    ActivateData second;
    Row a;
    a.id = 3;
    a.effect = &first;
    Row b;
    b.id = 3;
    b.effect = &second;
    EffectTable table;
    // The empty slot comes first, so the hit and the miss both have to step over it. Rows a and b
    // share id 3, and the earlier one wins.
    table.rows = {nullptr, &a, &b};
    EXPECT_EQ(table.GetEffectData(3), &first);
    LogCapture log;
    EXPECT_EQ(table.GetEffectData(4), nullptr);
    EXPECT_EQ(log.Count("EffectTable.GetEffectData is Null, id: 4"), 1);
}

TEST(RecordBehaviourTest, ReadingsOfLegionsBattlesAndLoaders) {
    HeroData lu;
    lu.iconName = "hero_lu";
    HeroData guan;
    guan.iconName = "hero_guan";
    TroopData first;
    first.heroData = &lu;
    TroopData empty;
    TroopData second;
    second.heroData = &guan;
    LegionData legion;
    legion.troops = {&first, &empty, &second};
    // The troop without a hero adds no entry, not even a blank one: three troops give two names,
    // in troop order.
    EXPECT_EQ(BattleDataUtils::GetHeroNameList(legion), (std::vector<std::string>{"hero_lu", "hero_guan"}));

    BattleData battle;
    battle.enemeyLegions = {&legion};
    EXPECT_EQ(battle.legionB(), &legion);
    // The index selects the enemy wave. With one wave, 0 is the only valid position, and 1 answers
    // null instead of reading past the list.
    battle.current = 1;
    EXPECT_EQ(battle.legionB(), nullptr) << "past the last wave";

    SoldierData soldier;
    EXPECT_EQ(soldier.avatarData(), nullptr);
    auto avatar = std::make_shared<AvatarData>("unit_spear");
    soldier.enemeyAvatarData(avatar);
    EXPECT_EQ(soldier.enemeyAvatarData(), avatar);
    // The text asset has the same name as the avatar, so it is the kind of asset that makes
    // avatarData answer null.
    soldier.assetLoader.SetAsset(std::make_shared<Engine::TextAsset>("unit_spear", ""));
    EXPECT_EQ(soldier.avatarData(), nullptr) << "an asset of another kind";
    // With alwaysLoad set, the loader answers alwaysAsset, although the text asset set before has
    // not been removed.
    soldier.assetLoader.alwaysLoad = true;
    soldier.assetLoader.alwaysAsset = avatar;
    EXPECT_EQ(soldier.avatarData(), avatar);
    soldier.assetEnemeyLoader.Unload();
    EXPECT_EQ(soldier.enemeyAvatarData(), nullptr);
}

TEST(RecordBehaviourTest, LootIsReportedAndSoundsFoundByKey) {
    BattleLootVO loot;
    loot.heroSilver = 250;
    LogCapture log;
    loot.Report();
    EXPECT_EQ(log.Count("Battle Loot =================================> "), 1);
    EXPECT_EQ(log.Count("HeroSilver: 250"), 1);

    BundleAudioData audio;
    auto hit = Engine::AudioClip::Create("hit", 800, 1, 8000);
    audio.audioDatas = {{nullptr, "miss"}, {hit, "hit"}};
    EXPECT_EQ(audio.GetAudioClip("hit"), hit);
    EXPECT_EQ(audio.GetAudioClip("none"), nullptr);
}

TEST(RecordBehaviourTest, TheBattleSoundsFileGivesItsClipsAndSkipsWhatItCannotRead) {
    LogCapture log;
    const auto sounds = BundleAudioData::Read(
        "BundleAudioData", R"({"audioDatas": [{"key": "hit", "clip": {"frequency": 8000, "seconds": 0.5}},
                                              {"clip": {"seconds": 1}}, {"key": "bad", "clip": {"seconds": -1}},
                                              7, {"key": "chain", "clip": {"frequency": 8000, "channels": 2}}]})");
    // Of five entries two survive. The one without a key, the one lasting -1 seconds and the bare
    // 7 are skipped with a line each; "chain" is kept although it gives no length.
    ASSERT_NE(sounds, nullptr);
    ASSERT_EQ(sounds->audioDatas.size(), 2u);
    const auto hit = sounds->GetAudioClip("hit");
    ASSERT_NE(hit, nullptr);
    // Half a second at 8000 samples a second makes 4000 samples.
    EXPECT_EQ(hit->samples(), 4000);
    EXPECT_EQ(hit->Name(), "hit");
    EXPECT_EQ(sounds->GetAudioClip("chain")->channels(), 2);
    EXPECT_EQ(log.Count("skipped an entry without a key or a clip"), 3);

    // A bad entry costs only itself, but a text that is not an object with an audioDatas array is
    // refused whole, with a null result and one line for each of the four texts.
    for (const char* bad : {"", "[]", R"({"audioDatas": 3})", "{not json"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(BundleAudioData::Read("BundleAudioData", bad), nullptr);
    }
    EXPECT_EQ(log.Count("not a battle audio file"), 4);
}

} // namespace
} // namespace Vek::Module::Battle
