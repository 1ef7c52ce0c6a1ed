// The skill entries of a hero's special lines: which tables fill them, which answer
// nothing, and the dark line's entry that follows the hero's destiny.

#include "tests/heroes/core/HeroTestKit.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Hero::Testing {
namespace {

// Hero 3 has legend, red-hero and gold rows but no violet one. Destinies 1 and 2 list
// hero 3 with the talents "Night" and "Ember"; destiny 3 does not list it.
class HeroSkillRecordsTest : public HeroTablesFixture {
protected:
    // The tables go in through the callback because the base constructor builds and initializes
    // them before this body runs. The localized texts are needed only once an entry is made, so
    // they can be loaded in the body.
    HeroSkillRecordsTest()
        : HeroTablesFixture([](Core::Testing::BundleBuilder& bundle) {
              PB::RedHeroConfig red;
              red.heroId(3);
              red.skillAsset("T_SkillIcon_red");
              red.description("Burns");
              bundle.Table("redhero", OneRow(std::move(red)));
              std::vector<PB::DarkHeroDestinyConfig> destinies(3);
              // The lists must be split at the commas. Destiny 2 names hero 13 as well as hero 3,
              // so a search for the digit alone would not tell the two apart.
              const char* heroIds[] = {"2,3", "13,3", "4"};
              for (int i = 0; i < 3; ++i) {
                  destinies[static_cast<std::size_t>(i)].id(i + 1);
                  destinies[static_cast<std::size_t>(i)].heroIds(heroIds[i]);
              }
              bundle.Table("darkhero_destiny", destinies);
              std::vector<PB::DarkHeroTalentConfig> talents(3);
              const char* names[] = {"Night", "Ember", "Frost"};
              for (int i = 0; i < 3; ++i) {
                  auto& talent = talents[static_cast<std::size_t>(i)];
                  // A talent id is its destiny times ten plus 1: destinies 1, 2 and 3 have the
                  // talents 11, 21 and 31. This links destiny 2 to "Ember".
                  talent.id((i + 1) * 10 + 1);
                  talent.skillName(names[i]);
                  talent.assetName(std::string("T_Talent_") + names[i]);
                  talent.skillDesc(std::string(names[i]) + " falls");
              }
              bundle.Table("darkhero_destiny_talent", talents);
              std::vector<PB::ConstVarsConfig> consts(1);
              consts[0].id(1863);
              // The dark entry shows this asset as long as the hero has no destiny.
              consts[0].strValue = {"T_DarkDefault"};
              bundle.Table("const_vars", consts);
          }) {
        // Each line is a key and its text, parted by a semicolon. The two places in
        // darkHeroSkillDescription take the talents of the two destinies that list hero 3.
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                               "216;Main\n217;Legend\n713;Red\nheroPanel1;Gold\n"
                                               "heroPanel6;Carmot\ncarmotHeroGoldSkill;All up\n"
                                               "darkHeroSkill;Dark\ndarkHeroSkillDescription;{0} or {1}\n");
    }
    ~HeroSkillRecordsTest() override {
        // The texts live in a shared instance that outlasts the fixture, so another table is
        // loaded under the same path when the test ends.
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "x;\n");
    }
};

// What one kind of entry must hold. The kind selects the entry; the type does not identify it,
// because the gold entry has the type RedHero just like the red one.
struct RecordCase {
    HeroSkillKind kind;
    int sortId;
    SkillType type;
    int color;
    const char* name;
    const char* asset;
    const char* description;
};

// The carmot entry takes its name and description from the localized texts and not from a table
// row. Asking for a kind twice must return the same pointer, as callers may hold on to an entry.
TEST_F(HeroSkillRecordsTest, EachLineFillsItsEntryFromItsOwnRow) {
    const RecordCase cases[] = {
        {HeroSkillKind::Main, 0, SkillType::MainSkill, 5, "Main", "T_SkillIcon_blade", "Cuts twice"},
        {HeroSkillKind::Legend, 20, SkillType::Legend, 5, "Legend", "", ""},
        {HeroSkillKind::RedHero, 30, SkillType::RedHero, 6, "Red", "T_SkillIcon_red", "Burns"},
        {HeroSkillKind::GoldHero, 40, SkillType::RedHero, 7, "Gold", "", ""},
        {HeroSkillKind::CarmotHero, 60, SkillType::CarmotHero, 9, "Carmot", "T_SkillIcon_S71", "All up"},
    };
    auto hero = HeroInfo::CreateInstance(3, true);
    hero->isLegend(true); // colour 5
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        SkillVO* skill = hero->skill(c.kind);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->sortId, c.sortId);
        EXPECT_EQ(skill->type, c.type);
        EXPECT_EQ(skill->color, c.color);
        EXPECT_EQ(skill->name, c.name);
        EXPECT_EQ(skill->asset, c.asset);
        EXPECT_EQ(skill->description, c.description);
        EXPECT_EQ(hero->skill(c.kind), skill); // made once and kept
    }
    // skillName comes from the hero's row, while name is the localized label of the line, here
    // "Main".
    EXPECT_EQ(hero->mainSkill()->skillName, "Blade");
    EXPECT_TRUE(hero->mainSkill()->activated());
    EXPECT_TRUE(hero->legendSkill()->activated());
    hero->isLegend(false);
    EXPECT_FALSE(hero->legendSkill()->activated()); // follows the hero, not the first read
    // The entry exists because hero 3 has a red-hero row, but that alone does not activate it.
    EXPECT_FALSE(hero->redHeroSkill()->activated());
}

// Each line is asked for twice where it matters: a failed first read must not leave behind an
// entry that the second read would return. Hero 1 has neither a legend nor a red-hero row, yet its
// carmot entry is there.
TEST_F(HeroSkillRecordsTest, ALineWithoutARowAnswersNothingEveryTime) {
    auto hero = HeroInfo::CreateInstance(3, true);
    EXPECT_EQ(hero->violetGoldSkill(), nullptr);
    EXPECT_EQ(hero->violetGoldSkill(), nullptr);
    auto other = HeroInfo::CreateInstance(1, true);
    EXPECT_EQ(other->legendSkill(), nullptr);
    EXPECT_EQ(other->redHeroSkill(), nullptr);
    EXPECT_NE(other->carmotHeroSkill(), nullptr); // needs no row
}

// Entries are kept once made, so RestId has to drop them; otherwise hero 1 would go on showing the
// legend and red-hero entries of hero 3. All three are read beforehand so that there is something
// to drop. Going back to 3 must read the texts anew.
TEST_F(HeroSkillRecordsTest, ANewRowGivesTheEntriesOfItsOwnTables) {
    auto hero = HeroInfo::CreateOwned(3, 7, false);
    ASSERT_EQ(hero->mainSkill()->skillName, "Blade");
    ASSERT_NE(hero->legendSkill(), nullptr);
    ASSERT_NE(hero->redHeroSkill(), nullptr);
    hero->RestId(1);
    EXPECT_EQ(hero->mainSkill()->skillName, "");
    EXPECT_EQ(hero->mainSkill()->asset, "");
    EXPECT_EQ(hero->legendSkill(), nullptr); // hero 1 has no legend or red-hero row
    EXPECT_EQ(hero->redHeroSkill(), nullptr);
    hero->RestId(3);
    EXPECT_EQ(hero->mainSkill()->skillName, "Blade");
}

// Without a destiny the entry shows the general name, the default asset and the talents the hero
// could get. Destiny 3 does not list hero 3, so "Frost" must not appear.
TEST_F(HeroSkillRecordsTest, TheDarkEntryFollowsTheDestiny) {
    auto hero = HeroInfo::CreateInstance(3, true);
    SkillVO* dark = hero->darkHeroSkill();
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->sortId, 70);
    EXPECT_EQ(dark->color, 10);
    EXPECT_EQ(dark->name, "Dark");
    EXPECT_EQ(dark->asset, "T_DarkDefault");
    // The talents of the destinies that list the hero, in destiny order, coloured.
    EXPECT_NE(dark->description.find("Night"), std::string::npos);
    EXPECT_LT(dark->description.find("Night"), dark->description.find("Ember"));
    EXPECT_EQ(dark->description.find("Frost"), std::string::npos);
    const std::string before = dark->ColorName();

    // Sets the destiny directly. The next darkHeroSkill call rewrites the existing entry in place,
    // so the pointer taken earlier stays good and now shows talent 21, "Ember".
    hero->darkDestinyCache = 2;
    EXPECT_EQ(hero->darkHeroSkill(), dark); // the same entry, new texts
    EXPECT_EQ(dark->name, "Ember");
    EXPECT_EQ(dark->skillName, "Ember");
    EXPECT_EQ(dark->asset, "T_Talent_Ember");
    EXPECT_EQ(dark->description, "Ember falls");
    EXPECT_NE(dark->ColorName(), before);
    EXPECT_NE(dark->ColorName().find("Ember"), std::string::npos);
}

} // namespace
} // namespace Vek::Module::Hero::Testing
