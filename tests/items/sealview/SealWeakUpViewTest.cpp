// The awakening preview: the new seal keeps the old slot levels and stripes but shows
// one star.

#include "items/sealview/SealWeakUpView.h"
#include "tests/items/seals/SealTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Seal::Testing {
namespace {

class SealWeakUpViewTest : public SealFixture {};

TEST_F(SealWeakUpViewTest, ThePreviewKeepsTheSlotLevelsAndStripesWithOneStar) {
    const auto seal = Seal(kOrange, 5, 6, 0b101);
    const SealWeakUpConfig* row = seal->sealWeakUpConfig();
    ASSERT_NE(row, nullptr);
    const auto preview = SealWeakUpView::Preview(*seal, *row, factory);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->ItemId(), static_cast<std::uint32_t>(kRed));
    EXPECT_EQ(preview->Stars(), 1);
    EXPECT_EQ(preview->Stripe(), 0b101);
    ASSERT_NE(preview->sealProps[0], nullptr);
    EXPECT_EQ(preview->sealProps[0]->level(), 6);
    EXPECT_TRUE(preview->sealProps[0]->isOpen());
    EXPECT_EQ(seal->Stars(), 5) << "the shown seal itself is untouched";
}

} // namespace
} // namespace Vek::Module::Seal::Testing
