// The heritage window's arithmetic: the crystal countdown from a report and by the
// second, the cost from the two constant lists, the request type and the choice checks.

#include "items/forge/HeritageRules.h"

#include <gtest/gtest.h>

namespace Vek::Module::Forge {
namespace {

using HeritageRules::Crystals;

// Steps the crystal countdown by hand and checks the window's small decision functions on literal
// numbers, with no scene or services. A report of 100 seconds that is 30 seconds old leaves 70, so
// 69 ticks reach 1 and the next one adds a crystal and starts a new countdown. The crystal state
// is passed in and returned by value, so each call works from the result of the one before.
TEST(HeritageRulesTest, TheCountdownGoesOnFromTheReportAndItsEndBringsACrystal) {
    Crystals crystals = HeritageRules::FromReport(100, 30.f, 3, 2);
    EXPECT_EQ(crystals.cd, 70);
    EXPECT_EQ(crystals.showGemCount, 3);
    for (int second = 0; second < 69; ++second) crystals = HeritageRules::Tick(crystals, 2);
    EXPECT_EQ(crystals.cd, 1);
    EXPECT_EQ(crystals.showGemCount, 3);
    crystals = HeritageRules::Tick(crystals, 2);
    EXPECT_EQ(crystals.showGemCount, 4);
    EXPECT_EQ(crystals.cd, 2 * HeritageRules::kSecondsPerDay) << "the VIP row's days anew";
}

TEST(HeritageRulesTest, APassedReportShowsItsCrystalUnlessAllFiveAreShown) {
    struct Case {
        int crystals, shown, cd;
    };
    // 10 seconds less 30 gives -20. With three crystals the fourth appears and a day is added,
    // 86400 - 20, so the overshoot is not lost. With five nothing is added and -20 stays.
    for (const Case c : {Case{3, 4, 86400 - 20}, Case{5, 5, -20}}) {
        const Crystals crystals = HeritageRules::FromReport(10, 30.f, c.crystals, 1);
        EXPECT_EQ(crystals.showGemCount, c.shown) << c.crystals;
        EXPECT_EQ(crystals.cd, c.cd) << c.crystals;
    }
    // At the full five a tick leaves a countdown of 0 as it is.
    const Crystals full = HeritageRules::Tick({.cd = 0, .showGemCount = 5}, 1);
    EXPECT_EQ(full.showGemCount, 5) << "no sixth crystal";
    EXPECT_EQ(full.cd, 0);
}

TEST(HeritageRulesTest, TheCostAddsTheStepUpAndLegendEntries) {
    const std::vector<int> byStepUp = {0, 2, 4, 6}, byLegendStep = {0, 3, 6};
    // Each step is an index into its list: entry 2 is 4 and entry 1 is 3, together 7. Step 9 lies
    // past the first list and adds 0, leaving only the 6 from the second.
    EXPECT_EQ(HeritageRules::Cost(byStepUp, byLegendStep, 2, 1), 7);
    EXPECT_EQ(HeritageRules::Cost(byStepUp, byLegendStep, 9, 2), 6) << "a step past the list costs nothing";
    EXPECT_EQ(HeritageRules::Cost({}, {}, 0, 0), 0);
}

TEST(HeritageRulesTest, AFreeHeritageGoesAsType0AndTheChoiceNeedsTwoDifferentHeroes) {
    EXPECT_EQ(HeritageRules::RequestType(1), 0);
    EXPECT_EQ(HeritageRules::RequestType(0), 1);
    // An id of 0 means an empty side, and either one gives 851. Only two filled sides with the
    // same id give 850; 0 lets the request through.
    EXPECT_EQ(HeritageRules::Refusal(0, 102), 851);
    EXPECT_EQ(HeritageRules::Refusal(102, 0), 851);
    EXPECT_EQ(HeritageRules::Refusal(102, 102), 850);
    EXPECT_EQ(HeritageRules::Refusal(101, 102), 0);
}

TEST(HeritageRulesTest, TheDerivedIconsAlwaysDragAndTheBaseOnesPastThreeHeroes) {
    EXPECT_TRUE(HeritageRules::IconsDrag(false, 1));
    EXPECT_FALSE(HeritageRules::IconsDrag(true, 3));
    EXPECT_TRUE(HeritageRules::IconsDrag(true, 4));
}

} // namespace
} // namespace Vek::Module::Forge
