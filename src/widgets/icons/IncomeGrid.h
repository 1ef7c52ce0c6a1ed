#pragma once
// Grid places of gained-item icons: a block of at most `columns` × `rows` cells
// centred on x 0 and on `centerY`; items past the block continue in further rows.

#include "engine/scene/Vector.h"

#include <vector>

namespace Vek::Module::CommonUI {

struct IncomeGridLayout {
    int columns = 1;
    int rows = 1;
    int paddingX = 0;
    int paddingY = 0;
    int centerY = 0;
    int iconWidth = 90;
    int iconHeight = 90;
};

std::vector<Engine::Vector3> CalculatePositions(const IncomeGridLayout& grid, int count);

} // namespace Vek::Module::CommonUI
