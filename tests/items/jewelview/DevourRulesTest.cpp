// The devour window's preview over the experience table, its lord-level cap and its
// automatic pick.

#include "items/jewelview/DevourRules.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory {
namespace {

// Checks the devour arithmetic on tables small enough to trace by hand. In T, entry n - 1 is the
// total experience at which level n starts, so level 2 runs from 100 to 300 and level 4 is the
// last. The preview adds the picks to the jewel's total and reads level, span and bars from the
// table, while the cap and the automatic pick work on their own lists.
const std::vector<std::int32_t> T = {0, 100, 300, 600};

TEST(DevourPreviewTest, PicksTakeTheTargetAlongTheTableAndLabelTheSpanReached) {
    // 150 lies 50 into the 200 of level 2, so bar0 is 2.25. Adding 200 gives 350, which is 50 into
    // the 300 of level 3, so bar1 is about 3.1667.
    const DevourPreview partial = DevourPreview::Of(T, 150, 200, 2);
    EXPECT_EQ(partial.current, 2);
    EXPECT_EQ(partial.target, 3);
    EXPECT_EQ(partial.spanDone, 50);
    EXPECT_EQ(partial.span, 300);
    EXPECT_DOUBLE_EQ(partial.bar0, 2.25);
    EXPECT_NEAR(partial.bar1, 3.1667, 1e-4);
    EXPECT_EQ(partial.gain, 200);

    // The total is exactly 300, where level 3 starts. The target is already 3, but the label shows
    // the finished span, 200 of 200, not 0 of 300.
    const DevourPreview exact = DevourPreview::Of(T, 150, 150, 2);
    EXPECT_EQ(exact.target, 3);
    EXPECT_EQ(exact.spanDone, 200) << "the span of level 2";
    EXPECT_EQ(exact.span, 200);

    // 650 passes the last entry, 600, so the target stops at 4.
    const DevourPreview full = DevourPreview::Of(T, 150, 500, 2);
    EXPECT_EQ(full.target, 4);
    EXPECT_TRUE(full.full);

    const DevourPreview none = DevourPreview::Of(T, 150, 0, 2);
    EXPECT_DOUBLE_EQ(none.bar0, none.bar1);
    EXPECT_EQ(none.spanDone, 50);
}

TEST(DevourRulesTest, TheLordLevelCapsALevelOnlyUnderBitOneOfTheLevelCaps) {
    const std::vector<std::int32_t> lords = {30, 50}, levels = {5, 8};
    // The answer is the lord level still needed, or 0 for no cap. At jewel level 8 the second pair
    // applies, so lord 35 needs 50, while lord 60 already has it.
    const struct {
        std::uint32_t limit;
        int lord, level, cap;
    } cases[] = {{0, 10, 9, 0}, {1, 10, 9, 0},  {2, 10, 4, 0}, {2, 10, 5, 30},
                 {2, 35, 6, 0}, {2, 35, 8, 50}, {2, 60, 9, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DevourRules::TargetConfine(c.limit, c.lord, &lords, &levels, c.level), c.cap)
            << c.limit << " " << c.lord << " " << c.level;
    const std::vector<std::int32_t> empty;
    EXPECT_EQ(DevourRules::TargetConfine(2, 1, &empty, &empty, 9), 0);
    EXPECT_EQ(DevourRules::TargetConfine(2, 1, nullptr, nullptr, 9), 0);
}

TEST(DevourRulesTest, TheAutomaticPickStopsOnceTheNextLevelIsReached) {
    // The sums run 50, 100, 200. The third pick passes 120, so the fourth is left out, and
    // overshooting is accepted.
    EXPECT_EQ(DevourRules::AutoPick(120, {50, 50, 100, 10}), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(DevourRules::AutoPick(40, {50, 50}), (std::vector<std::size_t>{0}));
    EXPECT_TRUE(DevourRules::AutoPick(0, {50}).empty());
}

} // namespace
} // namespace Vek::Module::Inventory
