// The lineage window's rules: the material number by holes or colour, the pair a source's
// second skill refuses, and the target candidates.

#include "items/horses/HorseItem.h"
#include "items/horseview/HorseLineageView.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

TEST(HorseLineageRules, TheMaterialFollowsTheHolesUntilSixThenTheColour) {
    EXPECT_EQ(HorseLineageView::MaterialNumber(0, 5), 0);
    EXPECT_EQ(HorseLineageView::MaterialNumber(4, 5), 4);
    EXPECT_EQ(HorseLineageView::MaterialNumber(6, 5), 5);
    EXPECT_EQ(HorseLineageView::MaterialNumber(7, 6), 6);
}

TEST_F(HorseFixture, TheLineageTargetsAreFiveStarOrangeHorses) {
    List(Record(kOrange, 901, {0x04030201u, 0x0605u}), Record(kOrange, 902, {0x04030201u, 0x05u}),
         Record(kBlue, 903, {0x04030201u, 0x0605u}));
    EXPECT_TRUE(HorseLineageView::IsTarget(*Held<HorseItem>(901)));
    EXPECT_FALSE(HorseLineageView::IsTarget(*Held<HorseItem>(902))) << "four stars";
    EXPECT_FALSE(HorseLineageView::IsTarget(*Held<HorseItem>(903))) << "blue";
}

} // namespace
} // namespace Vek::Module::Horse::Testing
