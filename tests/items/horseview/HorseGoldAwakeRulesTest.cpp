// Gold awakening's slots: the kinds read from the awakening row and the candidates of a
// kind.

#include "items/horseview/HorseGoldAwakeView.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

// Checks Gold awakening's two static helpers directly, with no window built. The text of a row
// becomes slot kinds, and held horses are tried against a kind.
TEST(HorseGoldAwakeRules, TheSlotKindsAreTheRowsCommaSeparatedNumbers) {
    EXPECT_EQ(HorseGoldAwakeView::Kinds("1,2,6"), (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(HorseGoldAwakeView::Kinds("4"), std::vector<int>{4});
    EXPECT_TRUE(HorseGoldAwakeView::Kinds("").empty());
}

TEST_F(HorseFixture, AGoldSlotTakesANeverAwakenedFiveStarOrangeHorseOfItsKind) {
    // 901 and 902 differ only in the second byte of the second word, 0x06 against zero, and that
    // byte parts five stars from four. 903 and 904 keep 901's attributes and are asked for the
    // same kind 0, so their refusal rests on the item id alone.
    const std::vector<std::uint32_t> five{0x04030201u, 0x0605u};
    List(Record(kOrange, 901, five), Record(kOrange, 902, {0x04030201u, 0x05u}), Record(kAwakened, 903, five),
         Record(kBlue, 904, five));
    EXPECT_TRUE(HorseGoldAwakeView::IsCandidate(*Held<HorseItem>(901), 0));
    EXPECT_FALSE(HorseGoldAwakeView::IsCandidate(*Held<HorseItem>(901), 2)) << "another kind";
    EXPECT_FALSE(HorseGoldAwakeView::IsCandidate(*Held<HorseItem>(902), 0)) << "four stars";
    EXPECT_FALSE(HorseGoldAwakeView::IsCandidate(*Held<HorseItem>(903), 0)) << "awakened";
    EXPECT_FALSE(HorseGoldAwakeView::IsCandidate(*Held<HorseItem>(904), 0)) << "blue";
}

} // namespace
} // namespace Vek::Module::Horse::Testing
