/*
 * Checks the lists and lookups that HeroConfigManager derives from the hero tables, using a small
 * bundle whose rows each sit on one side of a rule. The fixture loads the tables into a
 * ConfigManager first and then initialises the hero manager on top of it. After that the tests
 * mostly just ask for a derived table and compare it with the rows below.
 */
#include "data/config/ConfigManager.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "ui/text/Localized.h"
#include "ui/util/ColorUtil.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Hero;
namespace PB = Vek::Core::PB;

namespace {

// clazz 0, the default, is the class the template lists keep; another value serves to test the
// filter.
PB::HeroConfig HeroRow(int id, unsigned potential, int clazz = 0) {
    PB::HeroConfig row;
    row.id(id);
    row.potential(potential);
    row.clazz(clazz);
    return row;
}

PB::HeroAvatarConfig Avatar(int id, int heroId) {
    PB::HeroAvatarConfig row;
    row.id(id);
    row.heroId(heroId);
    return row;
}

PB::Exp Level(int level, int upExp) {
    PB::Exp row;
    row.level(level);
    row.upExp(upExp);
    return row;
}

// Builds a list by moving, in argument order, which an initializer list could not do without
// copying. The arguments are moved from in any case, so pass temporaries.
template <class T, class... R>
std::vector<T> Rows(R&&... rows) {
    std::vector<T> list;
    (list.push_back(std::move(rows)), ...);
    return list;
}

PB::HeroCardAssets Card(int id, std::string name, std::vector<int> mask) {
    PB::HeroCardAssets row;
    row.id(id);
    row.name(std::move(name));
    row.mask = std::move(mask);
    return row;
}

PB::ConstVarsConfig Texts(int id, std::vector<std::string> texts) {
    PB::ConstVarsConfig row;
    row.id(id);
    row.strValue = std::move(texts);
    return row;
}

class HeroConfigManagerTest : public ::testing::Test {
protected:
    // The hero rows probe one rule each: 1 lies just under potential 120, 2 exactly on it, 255 is
    // a system id, 3 has another class, and 4 passes. Card name "a" appears twice on purpose.
    HeroConfigManagerTest() {
        Core::Testing::BundleBuilder bundle;
        bundle
            .Table("hero", Rows<PB::HeroConfig>(HeroRow(1, 119), HeroRow(2, 120), HeroRow(255, 150),
                                                HeroRow(3, 150, 1), HeroRow(4, 180)))
            .Table("hero_avatar", Rows<PB::HeroAvatarConfig>(Avatar(9, 7), Avatar(5, 7), Avatar(6, 8)))
            .Table("hero_exp", Rows<PB::Exp>(Level(1, 10), Level(2, 30)))
            .Table("hero_card",
                   Rows<PB::HeroCardAssets>(Card(1, "a", {1}), Card(2, "b", {2}), Card(3, "a", {3, 4})))
            .Table("const_vars",
                   Rows<PB::ConstVarsConfig>(Texts(1861, {"N0", "N1", "N2"}), Texts(1862, {"A0", "A1"})));
        const Engine::AssetPtr asset = bundle.Asset();
        // The callback runs at once, so the tables are loaded by the time Initialize returns. The
        // same bundle is handed out whatever name is asked for.
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        // The order matters: the tables are registered before they are loaded, and the hero
        // manager gets its config source before its own Initialize.
        RegisterHeroTables(config);
        config.Initialize();
        heroes.configManager = &config;
        heroes.Initialize();
    }

    // Declared before heroes, which keeps a pointer to it, so it is destroyed later.
    Core::ConfigManager config;
    HeroConfigManager heroes;
};

TEST_F(HeroConfigManagerTest, FamousTemplateHeroesSkipSystemIdsAndOtherClasses) {
    std::vector<int> ids;
    for (const PB::HeroConfig* row : heroes.potential120HeroConfigs()) ids.push_back(row->id());
    // Potential 120 itself counts, so 2 is in and 1, with 119, is out. Heroes 255 and 3 both have
    // 150 and are dropped for their id and class alone.
    EXPECT_EQ(ids, (std::vector<int>{2, 4}));
}

TEST_F(HeroConfigManagerTest, TemplateHeroesSkipSystemIdsAndOtherClassesAndHaveNoAttributes) {
    std::vector<int> ids;
    for (const auto& hero : heroes.getAllHero()) {
        ids.push_back(hero->config.id());
        EXPECT_EQ(hero->heroProp, nullptr);
        EXPECT_EQ(hero->heroVO, nullptr);
    }
    // Hero 1 is back because this list has no lower limit on potential.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 4}));
}

TEST_F(HeroConfigManagerTest, AvatarsKeepTableOrderPerHero) {
    // Avatar 9 comes before 5 as in the table; the ids are not sorted.
    EXPECT_EQ(heroes.heroAvatars().at(7), (std::vector<int>{9, 5}));
    EXPECT_EQ(heroes.heroAvatars().at(8), (std::vector<int>{6}));
}

TEST_F(HeroConfigManagerTest, ExperiencePerLevel) {
    // Each value is the level's own upExp and not a running total: level 2 gives 30, not 40.
    EXPECT_EQ(heroes.totalExpDic(), (std::map<int, int>{{1, 10}, {2, 30}}));
}

TEST_F(HeroConfigManagerTest, ARepeatedCardNameIsLoggedAndTheLaterRowWins) {
    // The capture starts after the fixture has initialised the manager and still sees the message,
    // so the card table is built on first request. Two reads log it once, so it is built only
    // once.
    Core::Testing::LogCapture log;
    EXPECT_EQ(heroes.heroCardAssets().at("a"), (std::vector<int>{3, 4}));
    EXPECT_EQ(heroes.heroCardAssets().at("b"), (std::vector<int>{2}));
    EXPECT_EQ(log.Count("hero card a is named twice"), 1);
}

TEST_F(HeroConfigManagerTest, CleanupDropsCachesAndTheNextRequestFetchesAgain) {
    auto before = heroes.heroConfig();
    ASSERT_NE(before, nullptr);
    heroes.Cleanup();
    EXPECT_EQ(heroes.Status(), Core::InitState::None);
    // No second Initialize is needed: asking again after Cleanup fetches the table anew.
    EXPECT_NE(heroes.heroConfig(), nullptr);
    EXPECT_EQ(HeroConfigManager::instance, &heroes);
}

TEST_F(HeroConfigManagerTest, DarkTextsComeFromTheDestinyPairsOrTheLinesDefaults) {
    PB::HeroUpstepConfig step;
    step.level(26);
    step.skillName("1,Ember|2,Nightfall");
    step.skillAssets("1,dark_a");
    // The second argument is the destiny and the third the kind of text: 1 name, 2 asset, 3
    // description. Destiny 2 picks "Nightfall" out of "1,Ember|2,Nightfall"; a destiny without a
    // pair or an unknown kind gives an empty string.
    EXPECT_EQ(heroes.selectDarkHeroStringInfo(step, 2, 1), "Nightfall");
    EXPECT_EQ(heroes.selectDarkHeroStringInfo(step, 3, 1), "");
    EXPECT_EQ(heroes.selectDarkHeroStringInfo(step, 1, 2), "dark_a");
    EXPECT_EQ(heroes.selectDarkHeroStringInfo(step, 1, 4), "");
    // Destiny 0 at level 26: the second default texts, and description 2 with both names.
    EXPECT_EQ(heroes.selectDarkHeroStringInfo(step, 0, 1), "N1");
    EXPECT_EQ(heroes.selectDarkHeroStringInfo(step, 0, 2), "A1");
    // The template must be in the dictionary before the description is asked for. {0} and {1} are
    // filled with the two names in pair order, each wrapped in a colour tag.
    Utils::Localized::Instance().ReadToDic("", 0, std::string("darkHeroTalentDescription2;{0} then {1}\n"));
    const std::string description = heroes.selectDarkHeroStringInfo(step, 0, 3);
    const std::string colour(Utils::ColorUtil::COLOR_BY_ID_String[10]);
    EXPECT_EQ(description, "[" + colour + "]Ember[-] then [" + colour + "]Nightfall[-]");
    // For destiny 0 the level picks the default text: 5 gives index 0, 26 gives index 1 and 27
    // gives index 2.
    step.level(27);
    EXPECT_EQ(heroes.selectDarkHeroStringInfo(step, 0, 1), "N2");
    step.level(5);
    EXPECT_EQ(heroes.selectDarkHeroStringInfo(step, 0, 2), "A0");
}

} // namespace
