// The legend boss window's difficulty buttons and the legend mould window's number
// rules: the step column's scroll, the stage panel's main button and cost row, the
// element refine window's refusals, an element click, and an element level's name past
// the end of its list.

#include "items/legendeqview/LegendEqScreenRules.h"

#include <gtest/gtest.h>

namespace Vek::Module::LegendEquip {
namespace {

// Feeds plain numbers and flags to the functions that decide what the two windows show, and
// compares the plans they return. No scene, hero or config row is involved, so a failure here
// points at a rule and not at the drawing. Most cases sit right at a bound or just past it: a
// level between two thresholds, a step one row out of view, an element at its limit. Where several
// rules could answer, the cases change few facts at a time so that the rule under test decides.
TEST(DifficultyButtonsTest, TheOpenDifficultiesAndTheNextOneGetButtons) {
    const std::vector<int> difficulties{1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> levels{10, 20, 30, 40, 50, 60, 70, 80};
    // Level 35 opens 10, 20 and 30, so three are open; the fourth, due at 40, gets a button as the
    // next one.
    const DifficultyButtons third = PlanDifficultyButtons(difficulties, levels, 35);
    EXPECT_EQ(third.openMaxIndex, 3);
    EXPECT_EQ(third.nextOpenLevel, 40);
    EXPECT_EQ(third.shown, (std::vector<std::size_t>{0, 1, 2, 3}));
    // Past the last threshold there is no next difficulty, which reads as level 0 and adds no
    // button.
    const DifficultyButtons all = PlanDifficultyButtons(difficulties, levels, 99);
    EXPECT_EQ(all.openMaxIndex, 8);
    EXPECT_EQ(all.nextOpenLevel, 0);
    EXPECT_EQ(all.shown.size(), 8u);
    // Below the first threshold the one button is that of the next difficulty, the first in the
    // list.
    const DifficultyButtons none = PlanDifficultyButtons(difficulties, levels, 5);
    EXPECT_EQ(none.nextOpenLevel, 10);
    EXPECT_EQ(none.shown, (std::vector<std::size_t>{0}));
}

TEST(StepColumnTest, HighStepsScrollTheColumnAndLowOnesOnlyWhenTheStepIsInView) {
    const auto seven = StepColumnPlace(7, 0.f);
    ASSERT_TRUE(seven);
    EXPECT_FLOAT_EQ(seven->clipY, -200.f);
    EXPECT_FLOAT_EQ(seven->x, -1.f);
    EXPECT_FLOAT_EQ(seven->y, -44.f);
    EXPECT_FALSE(StepColumnPlace(3, -100.f)) << "row 1 + 1 < 3: the column stays";
    // With the same scroll as above, row 1 + 1 is not below step 2, so the column scrolls back.
    const auto back = StepColumnPlace(2, -100.f);
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->clipY, -2.f);
    EXPECT_FLOAT_EQ(back->y, -13.f);
}

TEST(StageButtonTest, TheFirstRuleThatAppliesChoosesTheCaptionTipAndCost) {
    // The starting point has every step still to take and rows for quench and unseal. Three steps
    // in all means equipStep 3 is "steps done", and refineStep 3 is the limit that a refine of 3
    // reaches.
    StageFacts base;
    base.activated = base.legend = true;
    base.stepNum = 3;
    base.refineStep = 3;
    base.hasQuenchRow = base.hasUnsealRow = true;
    // Each call changes its own copy of the base, so one case cannot leak into the next.
    const auto with = [base](auto change) {
        StageFacts facts = base;
        change(facts);
        return DecideStageButton(facts);
    };
    const struct {
        const char* name;
        StageButton button;
        bool shown;
        StageLabel caption;
        std::optional<StageLabel> tip;
        StageCost cost;
    } cases[] = {
        {"not built", with([](StageFacts& f) { f.activated = false; }), true, StageLabel::Build, std::nullopt,
         StageCost::Forge},
        {"not a legend", with([](StageFacts& f) { f.legend = false; }), false, StageLabel::Build,
         StageLabel::NotLegend, StageCost::Forge},
        {"steps done, gates closed", with([](StageFacts& f) { f.equipStep = 3; }), false, StageLabel::Build,
         StageLabel::UnsealGate, StageCost::None},
        {"steps done, gates open", with([](StageFacts& f) { f.equipStep = 3, f.unsealOpen = true; }), true,
         StageLabel::Unseal, std::nullopt, StageCost::Unseal},
        {"a step due", with([](StageFacts& f) {
             // The forge level has reached the record's 10, and the record's step 2 is above the
             // step 1 taken, so the step comes before more forging.
             f.forgeLevel = f.recordForgeLevel = 10, f.recordStep = 2, f.equipStep = 1;
         }),
         true, StageLabel::Step, std::nullopt, StageCost::StepRecord},
        {"the step taken", with([](StageFacts& f) {
             // The same forge level with step 2 already taken: nothing is due and the button goes
             // back to forging.
             f.forgeLevel = f.recordForgeLevel = 10, f.recordStep = 2, f.equipStep = 2;
         }),
         true, StageLabel::Forge, std::nullopt, StageCost::Forge},
        {"quench", with([](StageFacts& f) { f.equipStep = 3, f.refine = 1; }), true, StageLabel::Quench,
         std::nullopt, StageCost::Quench},
        {"quench at the limit", with([](StageFacts& f) { f.equipStep = 3, f.refine = 3; }), false,
         StageLabel::Quench, StageLabel::QuenchFull, StageCost::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.button.shown, c.shown) << c.name;
        EXPECT_EQ(c.button.caption, c.caption) << c.name;
        EXPECT_TRUE(c.button.tip == c.tip) << c.name;
        EXPECT_EQ(c.button.cost, c.cost) << c.name;
    }
    // A confine level hides the button and is handed on as the tip's number, but the cost row
    // stays; at the quench limit the cost row goes as well.
    const StageButton confined = with([](StageFacts& f) { f.confine = 60; });
    EXPECT_FALSE(confined.shown);
    EXPECT_EQ(confined.confineTip, 60);
    EXPECT_TRUE(confined.costShown);
    EXPECT_FALSE(with([](StageFacts& f) { f.equipStep = 3, f.refine = 3; }).costShown);
}

TEST(StageCostTest, TheCostRowStartsByItsEntriesAndCopies) {
    // The start falls by 36 per icon: two icons give 72, three give 36, four give 0.
    EXPECT_FLOAT_EQ(ForgeCostX(3), 36.f);
    EXPECT_FLOAT_EQ(StepCostX(2, 1, 2), 0.f) << "two materials and one entry of two copies";
    EXPECT_FLOAT_EQ(StepCostX(1, 1, 1), 72.f);
    EXPECT_EQ(NeededCopies(2, 1), 2);
    EXPECT_EQ(NeededCopies(1, 1), 1);
}

TEST(StageCaptionTest, ACaptionOfOneOrTwoCharactersIsSpacedWide) {
    EXPECT_EQ(CaptionSpacing("升级"), 10) << "two characters of three bytes each";
    EXPECT_EQ(CaptionSpacing("淬炼已满"), 0);
    EXPECT_EQ(CaptionSpacing("Go"), 10);
    // Five bytes, fewer than the six of the first caption, yet not spaced: characters are counted,
    // not bytes.
    EXPECT_EQ(CaptionSpacing("Forge"), 0);
}

TEST(ElementRefineTest, TheWindowRefusesAnUnfilledElementThenLowFightersThenShortMaterials) {
    // 10 is enough to count as filled and 9 is not. Each of the first three calls fails a single
    // check, and 0 means no refusal.
    EXPECT_EQ(RefineRefusal(9, true, true), 2321);
    EXPECT_EQ(RefineRefusal(10, false, true), 2322);
    EXPECT_EQ(RefineRefusal(10, true, false), 5);
    EXPECT_EQ(RefineRefusal(10, true, true), 0);
}

TEST(ElementRefineTest, AClickOnAnElementLitInThisStepAnswers2323UnlessAtTheLimit) {
    // An element lit in refine step 2 already stands one level higher, at 3.
    const int litLevel = ElementLevelOf(2, true, 5);
    EXPECT_EQ(litLevel, 3);
    EXPECT_EQ(ClickElement(false, litLevel, 5, 0, 2).message, 2323);
    EXPECT_FALSE(ClickElement(false, litLevel, 5, 0, 2).opens);
    // With the limit at 3 the lit element cannot go further, so the click gives no message.
    EXPECT_EQ(ClickElement(false, ElementLevelOf(2, true, 3), 3, 0, 2).message, 0) << "at the limit: nothing";
    // Unlit, the element stays at level 2, level with the refine step, and the click opens.
    EXPECT_TRUE(ClickElement(false, ElementLevelOf(2, false, 5), 5, 10, 2).opens);
    EXPECT_FALSE(ClickElement(true, 2, 5, 10, 2).opens) << "another player's hero";
}

TEST(ElementRefineTest, ALevelPastTheNameListReadsEmpty) {
    // Levels count from 1, so level 1 reads the first name; 0 and 3 both fall outside these two
    // names and must not index the list.
    const std::vector<std::string> names{"Spark", "Flame"};
    EXPECT_EQ(ElementLevelName(names, 1), "Spark");
    EXPECT_EQ(ElementLevelName(names, 3), "");
    EXPECT_EQ(ElementLevelName(names, 0), "") << "an unlit element of refine step 0";
}

} // namespace
} // namespace Vek::Module::LegendEquip
