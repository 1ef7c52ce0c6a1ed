// The legend equipment configuration: the quench thresholds, the lookups that answer
// the row found last, the boss lists and the next boss, the attribute texts, and the
// step records indexed by step and by forge level.

#include "tests/items/legendeq/LegendEqTestKit.h"

#include <algorithm>

namespace Vek::Module::LegendEquip::Testing {
namespace {

using ConfigTest = LegendEqFixture;

// Checks the configuration manager's lookups and texts against the rows the fixture loads. Keys
// join the hero with a number: the hero times 10000 plus the quench level, times 1000 plus the
// forge level, or times 100 plus the step. The forge and refine lookups remember the row they
// found last, so the order of calls inside a test matters. Tests that add rows run the matching
// parse function again before they read the derived lists.
TEST_F(ConfigTest, AQuenchLevelUsesTheRowOfTheHighestThresholdNotAboveIt) {
    // The thresholds are 1, 10 and 30. Level 29 still uses 10, and level 0, below them all, falls
    // back to the first row.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {9, 1}, {10, 10}, {29, 10}, {30, 30}, {45, 30}};
    for (const auto& [level, threshold] : cases) {
        const LegendEqQuenchConfig* row = manager.getQuenchConfiginfo(kHero * 10000 + level);
        ASSERT_NE(row, nullptr) << level;
        EXPECT_EQ(row->level(), threshold) << level;
    }
}

TEST_F(ConfigTest, AnAbsentKeyAnswersTheRowFoundLastAndNothingBeforeAnyFind) {
    EXPECT_EQ(manager.getForgeConfigInfo(kHero * 1000 + 6), nullptr);
    ASSERT_NE(manager.getForgeConfigInfo(kHero * 1000 + 5), nullptr);
    // The same key gave null before. Now it gives the row of level 5, so a non-null answer does
    // not prove that the key exists.
    const LegendEqForgeConfig* past = manager.getForgeConfigInfo(kHero * 1000 + 6);
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->level(), 5);
    // Forge and refine remember separately: the forge row just found does not answer a missing
    // refine key.
    EXPECT_EQ(manager.getRefineConfiginfo(kHero * 1000 + 900), nullptr);
    // Called just to be remembered. The key ends in 302, element 3, which the next miss then
    // returns.
    manager.getRefineConfiginfo(kHero * 1000 + 302);
    EXPECT_EQ(manager.getRefineConfiginfo(kHero * 1000 + 900)->elementId(), 3);
}

TEST_F(ConfigTest, TheNextBossFollowsTheIdOrderAndStaysAtTheLastOne) {
    // 0 and the unknown 9999 both give the first boss. 1003 is the last of its group and leads on
    // to 2001, while 2002 has no successor and returns itself.
    const std::pair<int, int> cases[] = {{0, 1001}, {1001, 1002}, {1003, 2001}, {2002, 2002}, {9999, 1001}};
    for (const auto& [current, next] : cases) EXPECT_EQ(manager.getOpenId(current), next) << current;
}

TEST_F(ConfigTest, TheDifficultyButtonsAreTheFirstBossesBelowTheBound) {
    AddBoss(manager, 3001, 50);
    // The boss lists are built by this parse, so it has to run again for the added boss to be
    // considered.
    manager.parseEqBossConfig();
    std::vector<int> ids;
    for (const LegendEqBossConfig* row : manager.titleList()) ids.push_back(row->id());
    // Boss 3001 opens a group of its own, yet the 50 it was added with keeps it out of the
    // buttons.
    EXPECT_EQ(ids, (std::vector<int>{1001, 2001}));
    ids.clear();
    for (const LegendEqBossConfig* row : manager.bossContentList(1)) ids.push_back(row->id());
    EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1003}));
}

TEST_F(ConfigTest, AttributeTextsPutTwoOnALineAndTipsOneALine) {
    const std::vector<int> handles{Handle(1), Handle(2), Handle(3)};
    const std::string text = LegendEqConfigManager::getProp(handles);
    // Three attributes fill one line of two and a second line of one, so there is a single break
    // and none at the end. The tips need two breaks for the same three.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    EXPECT_LT(text.find(" +2"), text.find('\n'));
    EXPECT_GT(text.find(" +3"), text.find('\n'));
    EXPECT_NE(text.back(), '\n');
    const std::string tips = LegendEqConfigManager::getTipsProp(handles);
    EXPECT_EQ(std::count(tips.begin(), tips.end(), '\n'), 2);
    EXPECT_EQ(LegendEqConfigManager::getProp({}), "");
}

TEST_F(ConfigTest, StepRecordsSplitTheirGoodsAndALaterRowOfTheSameStepWins) {
    // The key is built from forge level 2, and the record found is the one of step 1.
    const StepVO first = manager.getStrengthenLV(kHero * 1000 + 2);
    EXPECT_EQ(first.stepLv, 1);
    EXPECT_EQ(first.goods, (std::vector<std::string>{"1,50", "2001,1"}));
    EXPECT_EQ(manager.getStrengthenLV(kHero * 1000 + 3).stepLv, 0) << "no step at that forge level";
    LegendEqUpStepConfig again;
    again.id(kHero);
    again.serial_id(9);
    // The row's key ends in 9 but its step is 1. Records are filed by step, so this row takes the
    // place of the earlier record for step 1.
    again.stepLevel(1);
    again.description("replaced");
    manager.upStepConfigSet->Add(kHero * 100 + 9, std::move(again));
    manager.parseUpStepConfig();
    ASSERT_NE(manager.Step(kHero * 100 + 1), nullptr);
    EXPECT_EQ(manager.Step(kHero * 100 + 1)->description, "replaced");
}

TEST_F(ConfigTest, TheSkillRefinementListsTheStepsReachedAndTheUnsealedSkillOnceRefined) {
    EXPECT_EQ(manager.getSkillRefine(kHero, 0, 0), "");
    const std::string one = manager.getSkillRefine(kHero, 1, 0);
    EXPECT_NE(one.find("Edge[-]step 1"), std::string::npos);
    // Step 2 has not been reached, so its skill must not be listed yet.
    EXPECT_EQ(one.find("Second Edge"), std::string::npos);
    const std::string refined = manager.getSkillRefine(kHero, 2, 1);
    EXPECT_NE(refined.find("Second Edge[-]step 2"), std::string::npos);
    EXPECT_NE(refined.find("Unsealed[-]Strikes twice"), std::string::npos);
}

TEST(LegendEqUnsealCardsTest, TheUnsealsHeroCopiesAreItsIdAndCountEntries) {
    LegendEqUnsealConfig row;
    // Each entry is a hero id and a count split by a comma, and an id of 0 names no hero.
    row.hero_cards = {"30012,2", "", "0,5", "30013,1"};
    EXPECT_EQ(Hero_cards(row), (std::vector<HeroCard>{{30012, 2}, {30013, 1}}))
        << "an empty entry and one naming no hero give no copies";
    EXPECT_TRUE(Hero_cards(LegendEqUnsealConfig{}).empty());
}

} // namespace
} // namespace Vek::Module::LegendEquip::Testing
