// The succor screens' rules: when a reforce is locked and what a touch on it does, what
// the reforce window refuses, how much of the H side shows, and the order of the kinds.

#include "items/sealview/ReforceIcon.h"
#include "items/sealview/ReforceOptView.h"
#include "items/sealview/SuccorSealectView.h"
#include "items/sealview/SuccorView.h"
#include "tests/items/seals/SealTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Seal::Testing {
namespace {

// Checks the static rules behind the succor screens against the fixture manager's model, without
// building a window. Where a rule needs them, a test writes point pools and reforce levels into
// the model, then asks the view class what it would show, refuse or sort first. The normal and the
// H pool are separate and open reforces differently: the normal one by its total earned, the H one
// by its total less what is left. Model state carries over within a test, so the order of the
// writes matters.
class SuccorViewsTest : public SealFixture {
protected:
    SuccorModel& model = manager.model();
};

TEST_F(SuccorViewsTest, NormalReforcesOpenByPointsEarnedAndHReforcesByHPointsSpent) {
    const ReforceVO& normal = *model.SelectReforce(11);
    const ReforceVO& h = *model.SelectReforce(SuccorModel::kTierReforce);
    struct Case {
        // tot and totH are the points earned and left and leftH those not yet spent, so 30 earned
        // with 25 left means 5 spent.
        int tot, left, totH, leftH;
        bool normalLocked, hLocked;
    };
    const Case cases[] = {
        {29, 29, 0, 0, true, true},  // 30 points needed, none spent counts
        {30, 0, 0, 0, false, true},  // earned, whatever is left
        {0, 0, 30, 25, true, true},  // 5 H points spent of 10 needed
        {0, 0, 30, 20, true, false}, // 10 spent
        {0, 0, 10, 10, true, true},  // earned but not spent
    };
    // All four pools are written for each case, so no value from the case before can decide a
    // lock.
    for (const Case& c : cases) {
        model.totPower = c.tot;
        model.leftPower = c.left;
        model.totHPower = c.totH;
        model.leftHPower = c.leftH;
        EXPECT_EQ(ReforceIcon::IsLocked(normal, model), c.normalLocked)
            << c.tot << "/" << c.totH << "/" << c.leftH;
        EXPECT_EQ(ReforceIcon::IsLocked(h, model), c.hLocked) << c.tot << "/" << c.totH << "/" << c.leftH;
    }
    model.totPower = 99;
    model.SelectReforce(12)->level(1);
    EXPECT_FALSE(ReforceIcon::IsLocked(*model.SelectReforce(12), model)) << "no next row: never locked";
}

TEST_F(SuccorViewsTest, ATouchOnAnUnchosenReforceOfATakenTypeIsRefusedEvenWhenOpen) {
    // 40 points is above the 30 that normal reforces ask for here, so the refusal of 12 comes from
    // 11 holding their shared type and not from the points lock.
    model.totPower = 40;
    model.ResetSupPowerLv(11, 1);
    const auto taken = ReforceIcon::TouchOf(*model.SelectReforce(12), model);
    EXPECT_FALSE(taken.open);
    EXPECT_EQ(taken.message, ReforceIcon::kTakenMessage);
    EXPECT_TRUE(ReforceIcon::TouchOf(*model.SelectReforce(11), model).open) << "the chosen one rises";
    EXPECT_TRUE(ReforceIcon::TouchOf(*model.BaseReforce(1), model).open) << "base reforces are never taken";
    // Rest puts 11 back to level 0, so its first row counts again; with the total at 0 the touch
    // now meets the points lock and reports the 30 needed.
    model.Rest();
    model.totPower = 0;
    const auto locked = ReforceIcon::TouchOf(*model.SelectReforce(11), model);
    EXPECT_EQ(std::tie(locked.message, locked.points, locked.open),
              std::make_tuple(ReforceIcon::kNormalLockMessage, 30, false));
    const auto lockedH = ReforceIcon::TouchOf(*model.SelectReforce(SuccorModel::kTierReforce), model);
    EXPECT_EQ(std::tie(lockedH.message, lockedH.points), std::make_tuple(ReforceIcon::kHLockMessage, 10));
}

TEST_F(SuccorViewsTest, TheReforceWindowRefusesABuyThePoolCannotPay) {
    const ReforceVO& base = *model.BaseReforce(1);
    const ReforceVO& h = *model.SelectReforce(SuccorModel::kTierReforce);
    // The pools are filled crosswise, first 0 and 1, then 1 and 0, so a check that read the wrong
    // pool would fail in both halves. A result of 0 means the buy is not refused.
    model.leftPower = 0;
    model.leftHPower = 1;
    EXPECT_EQ(ReforceOptView::BuyRefusal(base, model), ReforceOptView::kShortMessage);
    EXPECT_EQ(ReforceOptView::BuyRefusal(h, model), 0) << "level 1 costs 1 H point";
    model.leftPower = 1;
    model.leftHPower = 0;
    EXPECT_EQ(ReforceOptView::BuyRefusal(base, model), 0);
    EXPECT_EQ(ReforceOptView::BuyRefusal(h, model), ReforceOptView::kShortHMessage);
}

TEST_F(SuccorViewsTest, TheHSideShowsFromOneHPointAndItsHighTitlesAboveFortyFive) {
    // The points stand on either side of both limits: 0 and 1 for the group and its title, 45 and
    // 46 for the high titles.
    const std::pair<int, SuccorView::HDisplay> cases[] = {{0, {false, false, false}},
                                                          {1, {true, true, false}},
                                                          {45, {true, true, false}},
                                                          {46, {true, true, true}}};
    for (const auto& [points, shown] : cases) {
        const SuccorView::HDisplay display = SuccorView::HDisplayOf(points);
        EXPECT_EQ(std::tie(display.group, display.title, display.many),
                  std::tie(shown.group, shown.title, shown.many))
            << points;
    }
}

TEST_F(SuccorViewsTest, AConfirmedResetTellsEveryReforceItFell) {
    model.ResetSupPowerLv(11, 1);
    model.BaseReforce(1)->level(2);
    // The listeners are added after the two levels are raised, so the list holds only what Rest
    // sends: one false, meaning a fall, for each of the two reforces.
    std::vector<bool> heard;
    for (const auto& vo : {model.baseReforceList[0], model.selectReforceList[0]})
        vo->levelChange.AddListener([&heard](bool rose) { heard.push_back(rose); });
    model.Rest();
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
    EXPECT_EQ(model.BaseReforce(1)->level(), 0);
    EXPECT_FALSE(model.HaSuper(1));
}

TEST_F(SuccorViewsTest, KindsSortActivatedFirstThenByHeroId) {
    // A copy of the list, so sorting leaves the model's own order alone; its elements are
    // pointers, so a state set here is set on the model's kinds as well.
    auto kinds = model.succors;
    ASSERT_EQ(kinds.size(), 2u);
    // Index 1 is hero 4, which would come second by id alone; activating it has to move it to the
    // front.
    kinds[1]->state(1);
    SuccorSealectView::SortKinds(kinds);
    EXPECT_EQ(kinds[0]->id(), 4) << "the activated kind first";
    // After the first sort index 1 holds hero 3, so this activates the other kind and leaves the
    // hero id to decide.
    kinds[1]->state(1);
    SuccorSealectView::SortKinds(kinds);
    EXPECT_EQ(kinds[0]->id(), 3) << "both activated: by hero id";
}

} // namespace
} // namespace Vek::Module::Seal::Testing
