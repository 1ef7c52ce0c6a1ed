// The lineage window's rules: the material number by holes or colour, the pair a source's
// second skill refuses, and the target candidates the target picker lists.

#include "items/horses/HorseItem.h"
#include "items/horseview/HLTargetView.h"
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

TEST_F(HorseFixture, TheLineageTargetsAreFiveStarOrangeHorsesWithoutSouls) {
    List(Record(kOrange, 901, {0x04030201u, 0x0605u}), Record(kOrange, 902, {0x04030201u, 0x05u}),
         Record(kBlue, 903, {0x04030201u, 0x0605u}), Record(kOrange, 904, {0x04030201u, 0x0605u}),
         Record(kSoulA, 950, {0x01000000u}, 904u << 4 | 1u));
    EXPECT_TRUE(HLTargetView::GetHorse(*Held<HorseItem>(901)));
    EXPECT_FALSE(HLTargetView::GetHorse(*Held<HorseItem>(902))) << "four stars";
    EXPECT_FALSE(HLTargetView::GetHorse(*Held<HorseItem>(903))) << "blue";
    EXPECT_FALSE(HLTargetView::GetHorse(*Held<HorseItem>(904))) << "a soul sits in its slot 1";
}

// A source awakened to level 6 or more whose second skill (attribute word 2) names the
// target's kind is refused; below that level, without a second skill or for another
// kind the pair passes.
TEST_F(HorseFixture, TheSecondSkillRefusesATargetOfItsKindFromAwakeningLevelSix) {
    List(Record(kOrange, 911, {0x04030201u, 0x0605u, 7u}), Record(kOrange, 912, {0x04030201u, 0x0605u}),
         Record(kOrange, 913, {0x04030201u, 0x0605u}));
    const auto source = Held<HorseItem>(911), unskilled = Held<HorseItem>(912), target = Held<HorseItem>(913);
    ASSERT_TRUE(source && unskilled && target);
    PB::HorseAwakeConfig awakened;
    PB::HorseInfoConfig kindSeven, kindEight;
    kindSeven.kind(7);
    kindEight.kind(8);
    source->horseAwakeConfig = unskilled->horseAwakeConfig = &awakened;
    target->horseInfoConfig = &kindSeven;
    struct Case {
        int awakeLevel;
        const PB::HorseInfoConfig* targetKind;
        bool refused;
    };
    for (const Case& c : {Case{6, &kindSeven, true}, Case{7, &kindSeven, true}, Case{5, &kindSeven, false},
                          Case{6, &kindEight, false}}) {
        awakened.awakelevel(c.awakeLevel);
        target->horseInfoConfig = c.targetKind;
        EXPECT_EQ(HorseLineageView::PairRefused(*source, *target), c.refused)
            << "awakening level " << c.awakeLevel << ", target kind " << c.targetKind->kind();
    }
    awakened.awakelevel(9);
    target->horseInfoConfig = &kindSeven;
    EXPECT_FALSE(HorseLineageView::PairRefused(*unskilled, *target)) << "no second skill";
}

} // namespace
} // namespace Vek::Module::Horse::Testing
