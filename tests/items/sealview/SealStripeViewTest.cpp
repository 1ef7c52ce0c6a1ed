// The stripe page's reading of a seal: which row each cell shows, which glow lights, and
// where a touch on a cell leads.

#include "items/sealview/SealStripeTitle.h"
#include "items/sealview/SealStripeView.h"
#include "tests/items/seals/SealTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Seal::Testing {
namespace {

// Makes seals from a packed stripe value and checks three readings of it without a window: LitGlow
// picks the glow, ShownRow the config row of a cell, and ClickTarget the row and title a touch
// leads to. Bits 0 to 5 of the packed value switch on the one-step stripes, and the levelled
// stripe's level starts at bit 6. Cells count from 0 and stripes from 1.
class SealStripeViewTest : public SealFixture {};

// Shifting past the six one-step flags leaves them all off: level 3 is 3 << 6 = 192.
constexpr std::uint32_t kLevel(std::uint32_t level) { return level << 6; }

TEST_F(SealStripeViewTest, OnlyTheGlowOfTheActiveOneStepStripesCountShows) {
    EXPECT_EQ(SealStripeView::LitGlow(*Seal(kRed, 5), 6), std::nullopt);
    // The glow is the number of active stripes less one, not the highest bit: 0b010101 has three
    // bits set and gives 2, though its top bit is bit 4.
    EXPECT_EQ(SealStripeView::LitGlow(*Seal(kRed, 5, 0, 0b010101), 6), 2) << "three active: glow 2";
    EXPECT_EQ(SealStripeView::LitGlow(*Seal(kRed, 5, 0, 0b111111), 6), 5);
    EXPECT_EQ(SealStripeView::LitGlow(*Seal(kRed, 5, 0, kLevel(3)), 6), std::nullopt)
        << "the levelled stripe is no one-step stripe";
}

TEST_F(SealStripeViewTest, ACellShowsItsStripesFirstRowOrTheLevelledStripesCurrentOne) {
    const auto seal = Seal(kRed, 5, 0, kLevel(3));
    const SealStripeConfig* step = SealStripeTitle::ShownRow(*seal, 2);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->index(), 3) << "cell 2 shows stripe 3";
    EXPECT_EQ(step->level(), 1);
    const SealStripeConfig* levelled = SealStripeTitle::ShownRow(*seal, SealStripeTitle::kLevelledCell);
    ASSERT_NE(levelled, nullptr);
    EXPECT_EQ(levelled->index(), 7);
    EXPECT_EQ(levelled->level(), 3);
    const SealStripeConfig* unlit = SealStripeTitle::ShownRow(*Seal(kRed, 5), SealStripeTitle::kLevelledCell);
    ASSERT_NE(unlit, nullptr);
    EXPECT_EQ(unlit->level(), 1) << "an unlit levelled stripe shows its first level";
    // A cell number past the last cell gives null, so callers have to check the row before reading
    // it.
    EXPECT_EQ(SealStripeTitle::ShownRow(*seal, 9), nullptr);
}

TEST_F(SealStripeViewTest, ATouchActivatesAnInactiveStripeAndRaisesTheLevelledOneBelowItsTop) {
    struct Case {
        std::uint32_t stripe;
        int cell;
        int level; // of the row reached, 0: the touch does nothing
        const char* title;
    };
    // A one-step stripe that is already on has nothing further to reach. The levelled one moves a
    // single level per touch, 3 to 4, and at 4 it is at its top, so the touch yields no target.
    const Case cases[] = {
        {0, 0, 1, SealStripeTitle::kActTitle},
        {0b1, 0, 0, ""},
        {0, SealStripeTitle::kLevelledCell, 1, SealStripeTitle::kActTitle},
        {kLevel(3), SealStripeTitle::kLevelledCell, 4, SealStripeTitle::kUpgradeTitle},
        {kLevel(4), SealStripeTitle::kLevelledCell, 0, ""},
    };
    for (const Case& c : cases) {
        const auto target = SealStripeTitle::ClickTarget(*Seal(kRed, 5, 0, c.stripe), c.cell);
        if (c.level == 0) {
            EXPECT_FALSE(target.has_value()) << c.stripe << " cell " << c.cell;
            continue;
        }
        ASSERT_TRUE(target.has_value()) << c.stripe << " cell " << c.cell;
        EXPECT_EQ(target->row->level(), c.level);
        EXPECT_EQ(target->title, c.title);
    }
    EXPECT_TRUE(SealStripeTitle::ClickTarget(*Seal(kViolet, 5), 0).has_value())
        << "a stripe closed for the seal's colour still opens its activation";
}

} // namespace
} // namespace Vek::Module::Seal::Testing
