// The essence panel's choice of jewels and its experience bar.

#include "items/gemrefine/EssenceChoice.h"

#include <gtest/gtest.h>

namespace Vek::Module::GemRefine {
namespace {

// Exercises two pieces of plain state without any scene: the choice of jewels, which turns summed
// experience into whole essences up to an asked number, and the bar, which is stepped by RunBar
// until it reports the end. Each test sets the fields it needs directly before calling on.
TEST(EssenceChoiceTest, TheAutomaticChoiceStopsOnceTheAskedEssenceIsMade) {
    EssenceChoice choice;
    choice.List({60, 60, 60, 60, 60}, 100);
    EXPECT_TRUE(choice.AutoSelect(true).size() == 2u);
    EXPECT_EQ(choice.Chosen(), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(choice.expAdd, 120);
    EXPECT_EQ(choice.haveMake, 1);
    choice.haveMakeMax = 2;
    // Three jewels give 180 and still make one essence, so a fourth is needed: 240 makes two.
    EXPECT_EQ(choice.AutoSelect(true), (std::vector<std::size_t>{2, 3})) << "only the new ones fly";
    EXPECT_EQ(choice.haveMake, 2);
    choice.haveMakeMax = 1;
    EXPECT_TRUE(choice.AutoSelect(false).empty());
    EXPECT_EQ(choice.Chosen(), (std::vector<std::size_t>{0, 1})) << "lowering chooses again from the first";
}

TEST(EssenceChoiceTest, AHandPickPastTheAskedEssenceIsRefusedAndAnIncompleteOneAddsNothing) {
    EssenceChoice choice;
    choice.List({100, 100, 50, 40}, 100);
    choice.haveMakeMax = 2;
    choice.AutoSelect(false);
    EXPECT_EQ(choice.haveMake, 2);
    // The first two jewels already make the two essences asked for, so another pick is refused
    // until the maximum is raised.
    EXPECT_FALSE(choice.Select(2)) << "message 1203";
    choice.haveMakeMax = 3;
    EXPECT_TRUE(choice.Select(2));
    EXPECT_EQ(choice.haveMake, 2) << "250 experience make two";
    choice.Unselect(0);
    EXPECT_EQ(choice.expAdd, 150);
    EXPECT_EQ(choice.haveMake, 1);
}

TEST(EssenceChoiceTest, AtMostFivePicturesFlyPerAutomaticChoice) {
    EssenceChoice choice;
    // Eight jewels of 10 add up to 80, short of the 100 for one essence.
    choice.List(std::vector<int>(8, 10), 100);
    EXPECT_EQ(choice.AutoSelect(true).size(), 5u);
    EXPECT_EQ(choice.Chosen().size(), 8u) << "all are chosen though: they make no essence";
}

TEST(GRFBarRunTest, AForwardRunWrapsAtMostFiveTimesAndEndsOnTheChosenExperience) {
    GRFBarRun bar;
    bar.Initialization(100, 0, true);
    bar.nowRollStar = 40;
    // From 40, a run of 650 ends at 690 and would wrap six times. Dropping one lap gives 590,
    // which wraps five times and still ends on 90.
    bar.PlayContune(650, true, false, 690);
    EXPECT_EQ(bar.rollN, 5);
    EXPECT_EQ(bar.totalNum, 590) << "the excess lap is taken out";
    // The frame limit keeps a run that never ends from hanging the test.
    int frames = 0;
    while (bar.RunBar() && ++frames < 10000) {}
    EXPECT_EQ(bar.wraps, 5);
    EXPECT_FALSE(bar.runAnimation);
    EXPECT_EQ(bar.shown, 90) << "690 shows 90 of 100";
}

TEST(GRFBarRunTest, TheLabelShowsAFullLapForAnExactMultiple) {
    GRFBarRun bar;
    bar.Initialization(100, 0, true);
    bar.nowleftNum = 200;
    bar.SetLabel();
    EXPECT_EQ(bar.shown, 100);
    bar.nowleftNum = 120;
    bar.SetLabel();
    EXPECT_EQ(bar.shown, 20);
    // Zero is also a multiple of 100, but it shows an empty bar.
    bar.nowleftNum = 0;
    bar.SetLabel();
    EXPECT_EQ(bar.shown, 0);
}

TEST(GRFBarRunTest, ABackwardRunToNothingEmptiesTheBar) {
    GRFBarRun bar;
    bar.Initialization(100, 0, true);
    bar.nowleftNum = 60;
    bar.SetLabel();
    bar.PlayContune(60, false, true, 0);
    while (bar.RunBar()) {}
    EXPECT_EQ(bar.nowRollStar, 0);
    EXPECT_EQ(bar.shown, 0);
}

} // namespace
} // namespace Vek::Module::GemRefine
