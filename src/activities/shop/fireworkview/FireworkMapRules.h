#pragma once
// The firework windows' arithmetic: which map tiles lie near the visible part of the
// dragged map, where the map stands to centre a fortress, and where the passer bar's
// head stands for each pass count.

#include "engine/scene/Vector.h"

#include <vector>

namespace Vek::Module::Firework {

// Columns and rows of the tiles to keep active, bounds included.
struct TileRange {
    int firstColumn = 0, lastColumn = -1, firstRow = 0, lastRow = -1;
    bool Contains(int column, int row) const {
        return column >= firstColumn && column <= lastColumn && row >= firstRow && row <= lastRow;
    }
};

struct TileGrid {
    int width = 0, height = 0;   // the map's size
    int twidth = 1, theight = 1; // one tile's size
    int Columns() const;
    int Rows() const;
};

// The tiles within 50 units of the view whose sides (left, top, right, bottom) are given
// in the map's own space, the map's centre at the origin.
TileRange VisibleTiles(const TileGrid& grid, float left, float top, float right, float bottom);

// Where the map container stands to bring a point of it (`target`, the negated position
// of the fortress) to the view's centre, kept so the map still covers the view.
Engine::Vector3 ClampedLookAt(Engine::Vector3 target, Engine::Vector2 view, Engine::Vector2 map);

// The bar position of every pass count from 0 to the last threshold. Each threshold
// closes a segment of the bar (widths 70, 187, 225 for the first three) split evenly
// among its pass counts, with an 18-unit gap after it; the last threshold stands at the
// bar's end. Thresholds that do not rise add no counts (and divide nothing); only as many
// thresholds as there are segments are used, and fewer are fine.
std::vector<float> PassBarSteps(const std::vector<int>& thresholds, float barWidth);

} // namespace Vek::Module::Firework
