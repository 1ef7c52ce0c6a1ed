// The load list of a shown battle reaches each visual effect through the records that
// play it, once per load however many records share it, and leaves out what the
// player's switches remove.

#include "battle/core/data/AvatarData.h"
#include "battle/core/data/BundleAudioData.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/session/BattleAssetLoader.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/audio/AudioClip.h"
#include "proto/MinionCardsConfig.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Module::Battle {
namespace {

// Two heroes sharing one skill whose buff shows an effect; a soldier with its avatars;
// a lord whose skill plays a lord effect.
struct WalkRecords {
    // The records point at sibling members of this same object, so a copy would still refer to the
    // original's records. Tests build one instance and change it in place.
    WalkRecords() {
        buffFx.assetLoader.assetGUID = "fx_buff";
        buff.fxbuff = &buffFx;
        projectileFx.assetLoader.assetGUID = "fx_arrow";
        projectile.projectile = &projectileFx;
        shared.effects = {&buff};
        shared.projectileData = &projectile;
        lordFx.assetLoader.assetGUID = "fx_lord";
        lordSkill.masterModels = {&lordFx};
        lord.assetLoader.assetGUID = "avatar_lord";
        lord.skills = {&lordSkill};
        // Both heroes lead to the same skill, so fx_buff and fx_arrow can each be reached twice in
        // one walk. That is what puts the once-per-load rule to work.
        for (HeroData* hero : {&heroA, &heroB}) hero->skillData = &shared;
        heroA.assetLoader.assetGUID = "avatar_a";
        heroB.assetLoader.assetGUID = "avatar_b";
        soldier.assetLoader.assetGUID = "soldier";
        soldier.assetEnemeyLoader.assetGUID = "soldier_enemy";
        troopA.heroData = &heroA;
        troopA.soldierData = &soldier;
        troopB.heroData = &heroB;
        legion.troops = {&troopA, &troopB};
        legion.masterData = &lord;
        // There is one info per troop in the same order: index 0 goes with troopA and index 1 with
        // troopB. The tests change a hero's class, level or legend form through these, not through
        // the records.
        heroes = {std::make_shared<HeroInfo>(), std::make_shared<HeroInfo>()};
    }
    // Runs one complete load cycle and returns the requested names. The callbacks of the cells are
    // not called, so no reference gets filled. Sorting makes the result independent of the walk's
    // order, and duplicates are kept so that a test can count them.
    std::vector<std::string> Walk(int gameVar, bool hasOptional = false) {
        BattleAssetLoader::LoadBegin();
        BattleAssetLoader::Cells cells;
        BattleAssetLoader::LoadLegionData(&legion, cells, true, heroes, nullptr, hasOptional, gameVar);
        BattleAssetLoader::UnloadAllAssets();
        std::vector<std::string> names;
        for (const Core::AssetCell& cell : cells) names.push_back(cell.name);
        std::sort(names.begin(), names.end());
        return names;
    }

    FxData buffFx, projectileFx, lordFx;
    BuffData buff;
    ProjectileData projectile;
    SkillData shared, lordSkill;
    MasterData lord;
    HeroData heroA, heroB;
    SoldierData soldier;
    TroopData troopA, troopB;
    LegionData legion;
    BattleAssetLoader::HeroInfos heroes;
};

TEST(BattleAssetWalkTest, EachEffectOnceThroughEverySharingRecordAndNoSoldiersWhenSwitchedOff) {
    struct Case {
        int gameVar;
        // The names are listed in sorted order because Walk sorts its result. Comparing whole
        // vectors also catches a name that was requested twice.
        std::vector<std::string> names;
    } cases[] = {
        {0,
         {"avatar_a", "avatar_b", "avatar_lord", "fx_arrow", "fx_buff", "fx_lord", "soldier",
          "soldier_enemy"}},
        {rmBattleSoldier, {"avatar_a", "avatar_b", "avatar_lord", "fx_arrow", "fx_buff", "fx_lord"}},
    };
    // Both cases walk the same records. The second one finds the shared effects again only if the
    // first load left nothing marked as already visited.
    WalkRecords records;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameVar);
        EXPECT_EQ(records.Walk(c.gameVar), c.names);
    }
}

TEST(BattleAssetWalkTest, ASiegeClassHeroShowsTheAvatarOfItsLevel) {
    // The levels straddle both steps: 12 keeps the plain name, 13 to 24 add the suffix _1, and 25
    // adds _2.
    struct Case {
        int level;
        const char* avatar;
    } cases[] = {{12, "avatar_a"}, {13, "avatar_a_1"}, {24, "avatar_a_1"}, {25, "avatar_a_2"}};
    WalkRecords records;
    HeroInfo& hero = *records.heroes[0];
    // Only the first hero gets the siege class and a level. The second keeps its defaults and
    // serves as the control in every round.
    hero.config.clazz = 1;
    hero.heroProp = std::make_shared<HeroProperty>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        hero.heroProp->level = c.level;
        const std::vector<std::string> names = records.Walk(0);
        EXPECT_EQ(std::count(names.begin(), names.end(), std::string(c.avatar)), 1);
        EXPECT_EQ(std::count(names.begin(), names.end(), std::string("avatar_b")), 1)
            << "a class-0 hero's own";
    }
}

TEST(BattleAssetWalkTest, WithTheOptionalPackALegendFormAndAMinionCardBringTheirOwnAvatars) {
    WalkRecords records;
    // The second troop leads the same hero record in its legend form.
    records.troopB.heroData = &records.heroA;
    records.heroA.assetLoaderEx.assetGUID = "avatar_a_legend";
    // The legend form is a flag of the info, not of the record. With both troops leading heroA,
    // one record must yield two avatars in the same walk, so skipping a record merely because it
    // was seen before would lose the second.
    records.heroes[1]->isLegend = true;
    Core::PB::MinionCardsConfig card;
    card.avatar(std::string("minion_card"));
    // The info keeps only the address of the card, so the card has to stay alive through both
    // walks below.
    records.heroes[0]->buqusConfig = &card;
    const std::vector<std::string> names = records.Walk(0, true);
    auto count = [&names](const char* name) {
        return std::count(names.begin(), names.end(), std::string(name));
    };
    EXPECT_EQ(count("avatar_a"), 1) << "the plain form";
    EXPECT_EQ(count("avatar_a_legend"), 1) << "the legend form of the same record";
    // The card's avatar comes in place of the first troop's soldier and soldier_enemy, one request
    // for each, which is why the count is 2 and both soldier names drop to 0.
    EXPECT_EQ(count("minion_card"), 2) << "the card's avatar on both sides";
    EXPECT_EQ(count("soldier"), 0);
    EXPECT_EQ(count("soldier_enemy"), 0);
    // The legend flag is still set here. Only the optional pack is withdrawn, so the missing
    // legend avatar can be put down to the pack alone.
    const std::vector<std::string> plain = records.Walk(0, false);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), std::string("avatar_a_legend")), 0)
        << "no pack, no legend avatar";
}

// The hero table's avatar names, not the bundle record's own list names, are what the battle
// view shows a hero by, so they are what the walk asks for; a hero the table does not name
// keeps its record's name.
TEST(BattleAssetWalkTest, TheHeroTableNamesTheAvatarsAHeroIsLoadedUnder) {
    WalkRecords records;
    // Only the first hero gets a table name, so a single walk shows both the override and the
    // fallback to the record's name.
    records.heroes[0]->config.heroAssetName = "table_a";
    auto count = [](const std::vector<std::string>& names, const char* name) {
        return std::count(names.begin(), names.end(), std::string(name));
    };
    std::vector<std::string> names = records.Walk(0);
    EXPECT_EQ(count(names, "table_a"), 1);
    EXPECT_EQ(count(names, "avatar_a"), 0) << "not the record's own name";
    EXPECT_EQ(count(names, "avatar_b"), 1) << "no table name: the record's";

    records.heroes[0]->config.clazz = 1;
    records.heroes[0]->heroProp = std::make_shared<HeroProperty>();
    // Level 13 is the first that adds a suffix. It is appended to the table's name, giving
    // table_a_1, rather than to avatar_a.
    records.heroes[0]->heroProp->level = 13;
    names = records.Walk(0);
    EXPECT_EQ(count(names, "table_a_1"), 1) << "a siege class's level avatar of the table's name";

    // The steps build on each other: the first hero keeps its table name, class and level while
    // the second troop now leads the same record in legend form. The record and the table each
    // name a legend avatar, and the table's must win.
    records.troopB.heroData = &records.heroA;
    records.heroA.assetLoaderEx.assetGUID = "avatar_a_legend";
    records.heroes[1]->isLegend = true;
    records.heroes[1]->config.heroLegendAssetName = "table_a_legend";
    names = records.Walk(0, true);
    EXPECT_EQ(count(names, "table_a_legend"), 1);
    EXPECT_EQ(count(names, "avatar_a_legend"), 0);
}

TEST(BattleAssetWalkTest, TheBattleSoundsAreAskedForUntilTheyArriveAndThenKept) {
    Core::Testing::LogCapture log;
    BattleAssetLoader::Cells cells;
    BattleAssetLoader::LoadBattleAudio(cells);
    // Exactly one request is expected only while no battle sounds are held, so this test depends
    // on others not leaving any behind.
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].name, "BundleAudioData");
    cells[0].cb("BundleAudioData", std::make_shared<Engine::TextAsset>("BundleAudioData", "{}"));
    EXPECT_EQ(BattleUtility::bundleAudioData(), nullptr) << "an asset of another kind is no battle sounds";
    EXPECT_EQ(log.Count("Failed to Load Battle audio "), 1);

    const auto sounds = std::make_shared<BundleAudioData>();
    // The same callback is used again after the refusal. A wrong object must leave the request
    // able to accept the right one later.
    cells[0].cb("BundleAudioData", sounds);
    EXPECT_EQ(BattleUtility::bundleAudioData(), sounds.get());
    cells.clear();
    BattleAssetLoader::LoadBattleAudio(cells);
    EXPECT_TRUE(cells.empty()) << "current sounds are not asked for again";
    // The sounds are held outside this test's own objects, so they are dropped here. Otherwise a
    // later test would find them current and see no request.
    BattleUtility::CleanBundleAudioData();
}

TEST(BattleAssetWalkTest, AReferenceTakesOnlyAnObjectOfItsOwnClass) {
    const auto avatar = std::make_shared<AvatarData>("avatar");
    const std::shared_ptr<Engine::AudioClip> clip = Engine::AudioClip::Create("clip", 8, 1, 8000);
    const auto text = std::make_shared<Engine::TextAsset>("text", "{}");
    Core::AssetLoader anyLoader;
    AvatarDataLoader avatarLoader;
    Core::SceneObjectLoader effectLoader;
    Core::AudioClipLoader soundLoader;
    struct Case {
        Core::AssetLoader* loader;
        Engine::AssetPtr object;
        bool taken;
    };
    // A refusal depends on the class of the loader: the plain AssetLoader takes the text that the
    // avatar and effect loaders turn down, and the effect loader takes an avatar as well.
    const Case cases[] = {
        {&avatarLoader, avatar, true}, {&avatarLoader, text, false}, {&avatarLoader, clip, false},
        {&effectLoader, avatar, true}, {&effectLoader, text, false}, {&soundLoader, clip, true},
        {&soundLoader, avatar, false}, {&anyLoader, text, true},
    };
    for (const Case& c : cases) {
        // A new capture for each case starts the count at zero, so a refusal logged earlier cannot
        // be counted again.
        Core::Testing::LogCapture log;
        c.loader->assetGUID = "asset";
        BattleAssetLoader::Cells cells;
        BattleAssetLoader::LoadAsset(*c.loader, cells, true);
        ASSERT_EQ(cells.size(), 1u);
        cells[0].cb("asset", c.object);
        SCOPED_TRACE(std::string(c.loader->TypeName()) + " given a " + std::string(c.object->TypeName()));
        EXPECT_EQ(c.loader->asset(), c.taken ? c.object : nullptr);
        EXPECT_EQ(log.Count("not used"), c.taken ? 0 : 1) << "a refused object is named in the log";
        // Several cases share one loader. Emptying the references here keeps the avatar taken in
        // the first case from still being present when the next one expects null.
        BattleAssetLoader::UnloadAllAssets();
    }
}

TEST(BattleAssetWalkTest, AReferenceFilledByOneLoadIsAskedForAgainByTheNext) {
    FxData fx;
    fx.assetLoader.assetGUID = "fx_arrow";
    // This object and the later one carry the same name, so only the comparison of pointers tells
    // which load filled the reference.
    const auto earlier = std::make_shared<AvatarData>("fx_arrow");
    BattleAssetLoader::LoadBegin();
    BattleAssetLoader::Cells first;
    BattleAssetLoader::LoadFxData(&fx, first, false);
    ASSERT_EQ(first.size(), 1u);
    first[0].cb("fx_arrow", earlier);
    ASSERT_EQ(fx.assetLoader.asset(), earlier);

    // The earlier object may belong to a bundle closed since; the next load asks again.
    BattleAssetLoader::LoadBegin();
    BattleAssetLoader::Cells next;
    BattleAssetLoader::LoadFxData(&fx, next, false);
    ASSERT_EQ(next.size(), 1u) << "a filled reference is not skipped without force";
    const auto fresh = std::make_shared<AvatarData>("fx_arrow");
    next[0].cb("fx_arrow", fresh);
    EXPECT_EQ(fx.assetLoader.asset(), fresh);
    BattleAssetLoader::UnloadAllAssets();
    // Unloading also empties a reference that was filled by the second load, after it had already
    // been filled once before.
    EXPECT_EQ(fx.assetLoader.asset(), nullptr);
}

} // namespace
} // namespace Vek::Module::Battle
