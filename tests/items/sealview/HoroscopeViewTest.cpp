// The horoscope window's reading of a draw result: the grade picks the effect and the
// grade row's symbols the dice animations.

#include "items/seals/SuccorModel.h"
#include "items/sealview/DivineAnimation.h"
#include "items/sealview/HoroscopeBuyView.h"
#include "items/sealview/HoroscopeView.h"

#include <gtest/gtest.h>

namespace Vek::Module::Seal {
namespace {

// Checks three static rules of the horoscope windows without building one: grade to effect, symbol
// to dice clip, and draws still on sale. Effects count from 0 and grades from 1, so grade 5 plays
// effect 4 and grade 6 has nothing to play.
TEST(HoroscopeViewTest, AGradePlaysTheEffectBelowItAndAGradeOutsideTheEffectsPlaysNone) {
    EXPECT_EQ(HoroscopeView::GradeEffect(3), 2);
    EXPECT_EQ(HoroscopeView::GradeEffect(1), 0);
    EXPECT_EQ(HoroscopeView::GradeEffect(5), 4);
    for (int grade : {0, 6, 99, -1}) EXPECT_EQ(HoroscopeView::GradeEffect(grade), std::nullopt) << grade;
}

// Symbols 0 and 7 both land on the star, so it also serves as the fallback for a number without a
// clip.
TEST(HoroscopeViewTest, DiceShowSunMoonOrStar) {
    EXPECT_STREQ(DivineAnimation::ClipOf(1), "shaizi_sun");
    EXPECT_STREQ(DivineAnimation::ClipOf(2), "shaizi_moon");
    EXPECT_STREQ(DivineAnimation::ClipOf(0), "shaizi_star");
    EXPECT_STREQ(DivineAnimation::ClipOf(7), "shaizi_star");
}

TEST(HoroscopeViewTest, ThePurchaseOffersTheDrawsTheVipLevelLeavesToday) {
    SuccorModel model;
    model.buyNum = 2;
    model.buyNumForVipHoroscope = 5;
    // The VIP allowance less the draws bought: 5 - 2 = 3, while 5 - 7 = -2 is raised to 0.
    EXPECT_EQ(HoroscopeBuyView::MaxCount(model), 3);
    model.buyNum = 7;
    EXPECT_EQ(HoroscopeBuyView::MaxCount(model), 0) << "a lowered VIP level never offers a negative count";
}

} // namespace
} // namespace Vek::Module::Seal
