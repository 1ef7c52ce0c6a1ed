// The skills the hero information list shows: which special lines a hero's display
// colour reaches, the dark line behind its switch, the active marks and the order.

#include "heroes/core/SkillVO.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/window/HeroSkillList.h"
#include "tests/heroes/core/HeroTestKit.h"

namespace Vek::Module::Hero::Testing {
namespace {

PB::HeroUpstepItemConfig ShowRow(unsigned id, unsigned showColor) {
    PB::HeroUpstepItemConfig row = StepRow(id, 0, 0);
    row.showColor(showColor);
    return row;
}

std::vector<PB::HeroUpstepItemConfig> ShowRows() {
    std::vector<PB::HeroUpstepItemConfig> rows;
    // legend, red, gold, violet, carmot and dark lines: shown from colours 5, 0, 5, 0, 9, 0
    const unsigned colours[][2] = {{10, 5}, {13, 0}, {16, 5}, {19, 0}, {22, 9}, {25, 0}};
    for (const auto& [id, colour] : colours) rows.push_back(ShowRow(id, colour));
    return rows;
}

// Hero 3 (made a legend: colour 5) has legend, red and gold rows but no violet row.
class HeroSkillListTest : public HeroTablesFixture {
protected:
    explicit HeroSkillListTest(int darkSwitch = 1)
        : HeroTablesFixture(
              [darkSwitch](Core::Testing::BundleBuilder& bundle) {
                  PB::RedHeroConfig red;
                  red.heroId(3);
                  bundle.Table("redhero", OneRow(std::move(red)));
                  std::vector<PB::ConstVarsConfig> consts(1);
                  consts[0].id(1865);
                  consts[0].value = {darkSwitch};
                  bundle.Table("const_vars", consts);
              },
              ShowRows()) {}

    std::vector<std::pair<SkillType, bool>> Specials() {
        auto hero = HeroInfo::CreateOwned(3, 7, false);
        hero->isLegend(true);
        HeroUpstepModel model(*hero->heroVO);
        std::vector<std::pair<SkillType, bool>> shown;
        for (const SkillVO* skill : ListedSkills(*hero, model))
            if (skill->type != SkillType::Gifts) shown.emplace_back(skill->type, skill->activated());
        return shown;
    }
};

class DarkSkillHiddenTest : public HeroSkillListTest {
protected:
    DarkSkillHiddenTest() : HeroSkillListTest(0) {}
};

TEST_F(HeroSkillListTest, TheColourReachesSomeLinesAndOnlyTheHerosOwnAreActive) {
    const std::vector<std::pair<SkillType, bool>> expected = {
        {SkillType::MainSkill, true}, {SkillType::Legend, true},    {SkillType::RedHero, false},
        {SkillType::RedHero, false},  {SkillType::DarkHero, false},
    }; // main, legend, red, gold (no violet row; carmot needs colour 9), dark
    EXPECT_EQ(Specials(), expected);
}

TEST_F(DarkSkillHiddenTest, TheDarkSkillWaitsForItsSwitch) {
    const auto shown = Specials();
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().first, SkillType::DarkHero);
    EXPECT_EQ(shown.size(), 4u);
}

} // namespace
} // namespace Vek::Module::Hero::Testing
