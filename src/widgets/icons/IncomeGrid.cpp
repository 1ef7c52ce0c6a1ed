/*
 * Turns a grid layout and an item count into one position per item, filled left to right and then
 * downward.
 */
#include "widgets/icons/IncomeGrid.h"

#include "core/Debugger.h"

#include <algorithm>

namespace Vek::Module::CommonUI {

std::vector<Engine::Vector3> CalculatePositions(const IncomeGridLayout& grid, int count) {
    int columns = grid.columns;
    if (columns < 1) {
        // A template without columns would divide by zero; lay the items out in one column.
        Core::Debugger::LogWarning("ItemIncomeList: columns below 1, using 1");
        columns = 1;
    }
    count = std::max(count, 0);
    // Division rounded up: 7 items in 3 columns give (7 - 1) / 3 + 1 = 3 rows.
    const int neededRows = count == 0 ? 1 : (count - 1) / columns + 1;
    const int r = std::min(grid.rows, neededRows);
    const int c = std::min(columns, count);
    const int w = grid.iconWidth, h = grid.iconHeight, px = grid.paddingX, py = grid.paddingY;
    // Centre of the leftmost cell: 3 columns of width 90 with padding 10 give -(20 + 270) / 2 + 45
    // = -100, so the columns stand at -100, 0 and 100.
    const int x0 = -(px * (c - 1) + w * c) / 2 + w / 2;
    const int y0 = grid.centerY + ((h + py) * r) / 2 - h / 2;
    std::vector<Engine::Vector3> places;
    places.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        places.push_back({float(x0 + (w + px) * (i % columns)), float(y0 - (h + py) * (i / columns)), 0.f});
    return places;
}

} // namespace Vek::Module::CommonUI
