/*
 * Checks the item positions computed for a grid against a table of worked cases.
 */
#include "widgets/icons/IncomeGrid.h"

#include <gtest/gtest.h>

namespace Vek::Module::CommonUI {
namespace {

using Engine::Vector3;

TEST(IncomeGridTest, PlacesCentreTheBlockAndOverflowBelow) {
    struct Case {
        IncomeGridLayout grid;
        int count;
        std::vector<Vector3> want;
    };
    // Cells of 90 with a gap of 10 give a step of 100, so three columns sit at x -100, 0 and 100,
    // and two items alone in a row at -50 and 50. The fourth item wraps to the next row, at y 55 -
    // 100 = -45.
    const Case cases[] = {
        {{3, 2, 10, 10, 0, 90, 90}, 4, {{-100, 55, 0}, {0, 55, 0}, {100, 55, 0}, {-100, -45, 0}}},
        {{3, 2, 10, 10, 0, 90, 90}, 1, {{0, 5, 0}}},
        {{3, 2, 10, 10, 20, 90, 90}, 2, {{-50, 25, 0}, {50, 25, 0}}},
        // Seven in a 3 × 2 block: the block counts two rows, the seventh goes on a third.
        {{3, 2, 10, 10, 0, 90, 90},
         7,
         {{-100, 55, 0},
          {0, 55, 0},
          {100, 55, 0},
          {-100, -45, 0},
          {0, -45, 0},
          {100, -45, 0},
          {-100, -145, 0}}},
        {{0, 2, 10, 10, 0, 90, 90}, 2, {{0, 55, 0}, {0, -45, 0}}}, // bad template: one column
    };
    for (const Case& c : cases) {
        const auto got = CalculatePositions(c.grid, c.count);
        // Stops on a size mismatch, since the loop indexes want by the size of got.
        ASSERT_EQ(got.size(), c.want.size()) << c.count;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.want[i]) << c.count << " item " << i;
    }
    EXPECT_TRUE(CalculatePositions({3, 2, 10, 10, 0, 90, 90}, 0).empty());
}

} // namespace
} // namespace Vek::Module::CommonUI
