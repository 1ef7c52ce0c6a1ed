// A hero's legend equipment model: the element word's levels and states (the fifth
// state is the whole top byte), the change lists of an unpacking, and the four
// attribute lists the hero's numbers build from their rows.

#include "heroes/core/HeroVO.h"
#include "items/legendeq/LegendEqModel.h"
#include "proto/HeroConfig.h"
#include "tests/items/legendeq/LegendEqTestKit.h"

namespace Vek::Module::LegendEquip::Testing {
namespace {

using Levels = std::array<int, 5>;

// Checks how the packed element word unpacks and what the model does when a hero's legend numbers
// change. The tests call the hero's setters or ParseLegendElements, then read the attribute lists
// kept on the hero. The fixture also listens to the hero's two change events and records them in
// changes and quench, so a test can check both the result and what was reported.
TEST(LegendElementsTest, TheWordUnpacksIntoFiveLevelsAndStates) {
    // The low 20 bits hold five levels of four bits, lowest first: 0x00A3A gives 10, 3, 10, 0, 0.
    // Bits 20 to 23 are the first four states, so a 5 there lights elements 0 and 2. The fifth
    // state is the number in the top byte and can be 2.
    const struct {
        std::uint32_t word;
        Levels levels, states;
    } cases[] = {
        {0x01F00A3Au, {10, 3, 10, 0, 0}, {1, 1, 1, 1, 1}},
        {0x02000000u, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 2}},
        {0x00500000u, {0, 0, 0, 0, 0}, {1, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        const LegendElements elements = LegendElements::Unpack(c.word);
        EXPECT_EQ(elements.levels, c.levels) << std::hex << c.word;
        EXPECT_EQ(elements.states, c.states) << std::hex << c.word;
    }
}

class LegendEqModelTest : public LegendEqFixture {
protected:
    void SetUp() override {
        LegendEqFixture::SetUp();
        // The plug comes before the hero is built, and the hero is made a legend before its model
        // is fetched.
        LegendEqModel::Plug();
        PB::HeroConfig row;
        row.id(kHero);
        hero = std::make_unique<Hero::HeroVO>(row);
        hero->SetLegend(true);
        model = LegendEqModel::Of(*hero);
        ASSERT_NE(model, nullptr);
        subscriptions.emplace_back(&hero->legendEqChange, hero->legendEqChange.AddListener(
                                                              [this](int flag) { changes.push_back(flag); }));
        subscriptions.emplace_back(
            &hero->legendEqQuenchChange,
            hero->legendEqQuenchChange.AddListener(
                [this](bool allZero, std::vector<int> levels, std::vector<int> states) {
                    quench.push_back({allZero, std::move(levels), std::move(states)});
                }));
    }
    void TearDown() override {
        // The subscriptions point at events inside the hero and their listeners capture the
        // fixture, so they are removed while the hero still exists.
        for (Engine::Subscription& subscription : subscriptions) subscription.Remove();
        hero.reset();
        // The factory is static and would otherwise stay set for tests that run later.
        Hero::HeroGrowthLines::makeLegendEq = nullptr;
        LegendEqFixture::TearDown();
    }
    // The two lists hold the indices of the elements that changed, not their new levels or states.
    struct QuenchChange {
        bool allZero;
        std::vector<int> levels, states;
    };

    std::unique_ptr<Hero::HeroVO> hero;
    // Fetched from the hero and not owned by the fixture.
    LegendEqModel* model = nullptr;
    std::vector<int> changes;
    std::vector<QuenchChange> quench;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(LegendEqModelTest, AnUnpackingReportsTheChangedElementsAndStatesOfTheHerosOwnChange) {
    // Elements 0 and 2 go to levels 3 and 10 and the first state is lit, so the reported indices
    // are 0 and 2 for levels and 0 for states.
    model->ParseLegendElements(0x00100A03u, true);
    ASSERT_EQ(quench.size(), 1u);
    EXPECT_FALSE(quench[0].allZero);
    EXPECT_EQ(quench[0].levels, (std::vector<int>{0, 2}));
    EXPECT_EQ(quench[0].states, (std::vector<int>{0}));
    // The same word again still raises the event, this time with empty lists.
    model->ParseLegendElements(0x00100A03u, true);
    ASSERT_EQ(quench.size(), 2u);
    EXPECT_TRUE(quench[1].levels.empty());
    EXPECT_TRUE(quench[1].states.empty());
    model->ParseLegendElements(0x00100000u, true);
    // The flag looks at levels alone: state 0 is still lit in this word.
    EXPECT_TRUE(quench.back().allZero) << "every level back to 0";
    EXPECT_EQ(changes, (std::vector<int>{0, 0, 0}));
    model->ParseLegendElements(0x00000001u, false);
    EXPECT_EQ(quench.size(), 3u) << "another player's hero raises no quench change";
}

TEST_F(LegendEqModelTest, TheRefineListHoldsTheUnsealTheCompletedStepsAndTheElementsLitNow) {
    // At step 3 the steps 1 and 2 are complete and give all five elements each. Step 3 itself
    // gives just the lit ones, so the list has 1 + 10 + 2 = 13 values.
    hero->SetLegendEqRefineStep(3);
    model->ParseLegendElements(0x00500000u, false); // elements 0 and 2 lit
    std::vector<int> expected{999};
    for (int step = 1; step <= 2; ++step)
        for (int element = 1; element <= 5; ++element) expected.push_back(1000 + element * 100 + step);
    expected.push_back(1103);
    expected.push_back(1303);
    std::vector<int> values = Values(*hero->legendRefineProps);
    // Both sides are sorted because the order of the list is not being checked.
    std::sort(values.begin(), values.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(values, expected);
}

TEST_F(LegendEqModelTest, AFifthStateOfTwoDoesNotCountAsLit) {
    // Step 1 has no completed step before it, so the unseal value stands alone. A lit fifth
    // element would add 1501.
    hero->SetLegendEqRefineStep(1);
    model->ParseLegendElements(0x02000000u, false);
    EXPECT_EQ(Values(*hero->legendRefineProps), (std::vector<int>{999}));
}

TEST_F(LegendEqModelTest, ForgeAndQuenchListsAddEveryLevelUpToTheHerosOne) {
    hero->SetLegendEqLevel(3);
    EXPECT_EQ(Values(*hero->legendLvlProps), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(changes, (std::vector<int>{1}));
    hero->SetLegendEqQuench(11);
    // Levels 1 to 9 each add the row of threshold 1, and levels 10 and 11 each add the row of
    // threshold 10: nine times 201, then twice 210.
    std::vector<int> quenchValues(9, 201);
    quenchValues.insert(quenchValues.end(), 2, 210);
    EXPECT_EQ(Values(*hero->legendQuenchProps), quenchValues);
}

TEST_F(LegendEqModelTest, AStepWithoutARecordRepeatsThePreviousStepsAttributes) {
    hero->SetLegendEqStep(3);
    // Step 3 has no record, so 302 is added a second time and the list still has one value for
    // each step.
    EXPECT_EQ(Values(*hero->legendStepProps), (std::vector<int>{301, 302, 302}));
    EXPECT_EQ(changes, (std::vector<int>{0}));
}

TEST_F(LegendEqModelTest, AHeroThatIsNoLegendKeepsItsListsEmpty) {
    // SetUp made this hero a legend. Once that is taken back, the setters below must add no
    // attributes.
    hero->SetLegend(false);
    hero->SetLegendEqLevel(2);
    hero->SetLegendEqRefineStep(2);
    EXPECT_TRUE(Values(*hero->legendLvlProps).empty());
    EXPECT_TRUE(Values(*hero->legendRefineProps).empty());
}

} // namespace
} // namespace Vek::Module::LegendEquip::Testing
