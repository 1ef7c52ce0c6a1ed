// The seal's part of the item tip: attributes in two columns of 22-unit rows from y -100,
// the skill title 120 and its text 142 below the last row pair.

#include "items/sealview/SealTipsContent.h"

#include <gtest/gtest.h>

namespace Vek::Module::Seal {
namespace {

TEST(SealTipsContentTest, FiveAttributesTakeThreeRowPairsAndPutTheSkillBelowThem) {
    const SealTipsContent::Layout layout = SealTipsContent::LayoutOf(5);
    ASSERT_EQ(layout.rows.size(), 5u);
    EXPECT_EQ(layout.rows[3], (std::pair{134.f, -122.f})) << "odd rows in the second column";
    EXPECT_EQ(layout.rows[4], (std::pair{0.f, -144.f}));
    EXPECT_FLOAT_EQ(layout.pairsY, -66.f);
    EXPECT_FLOAT_EQ(layout.skillTitleY, -186.f);
    EXPECT_FLOAT_EQ(layout.skillTextY, -208.f);
    EXPECT_FLOAT_EQ(SealTipsContent::LayoutOf(4).plainHeight, 164.f) << "two pairs and no skill";
    EXPECT_FLOAT_EQ(SealTipsContent::LayoutOf(0).plainHeight, 120.f);
}

} // namespace
} // namespace Vek::Module::Seal
