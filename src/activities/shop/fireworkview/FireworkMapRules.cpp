/*
 * Pure calculations for the map and the passer bar, with no state kept between calls. Map
 * positions have their origin at the centre, while tiles count from the left and bottom edges, so
 * the tile range shifts by half the map first.
 */
#include "activities/shop/fireworkview/FireworkMapRules.h"

#include <algorithm>
#include <array>

namespace Vek::Module::Firework {

namespace {
constexpr float kTileMargin = 50.f;
constexpr std::array<float, 3> kSegmentWidths{70.f, 187.f, 225.f};
constexpr float kStageGap = 18.f;

// Rounds up so a partly filled last tile counts: 1000 over 256 gives 4. A step of 0 or less gives
// 0.
int CeilDiv(int value, int step) { return step > 0 ? (value + step - 1) / step : 0; }
int Truncated(float value, int step) {
    return step > 0 ? static_cast<int>(value / static_cast<float>(step)) : 0;
}
} // namespace

int TileGrid::Columns() const { return CeilDiv(width, twidth); }
int TileGrid::Rows() const { return CeilDiv(height, theight); }

TileRange VisibleTiles(const TileGrid& grid, float left, float top, float right, float bottom) {
    const float hw = static_cast<float>(grid.width / 2), hh = static_cast<float>(grid.height / 2);
    // With width 1000, tiles of 256 and left at -100, (-100 + 500 - 50) / 256 truncates to column
    // 1.
    return {Truncated(left + hw - kTileMargin, grid.twidth), Truncated(right + hw + kTileMargin, grid.twidth),
            Truncated(bottom + hh - kTileMargin, grid.theight),
            Truncated(top + hh + kTileMargin, grid.theight)};
}

Engine::Vector3 ClampedLookAt(Engine::Vector3 target, Engine::Vector2 view, Engine::Vector2 map) {
    const auto clamp = [](float value, float viewSize, float mapSize) {
        // A view of 800 on a map of 1000 may move 100 either way. The map must be at least as
        // large as the view.
        return std::min(std::max(value, (viewSize - mapSize) * 0.5f), (mapSize - viewSize) * 0.5f);
    };
    return {clamp(target.x, view.x, map.x), clamp(target.y, view.y, map.y), target.z};
}

std::vector<float> PassBarSteps(const std::vector<int>& thresholds, float barWidth) {
    const std::size_t used = std::min(thresholds.size(), kSegmentWidths.size());
    if (used == 0) return {};
    const int top =
        *std::max_element(thresholds.begin(), thresholds.begin() + static_cast<std::ptrdiff_t>(used));
    if (top < 0) return {};
    std::vector<float> steps(static_cast<std::size_t>(top) + 1, 0.f);
    float position = 0.f;
    int previous = 0;
    for (std::size_t stage = 0; stage < used; ++stage) {
        const int threshold = thresholds[stage];
        // For 10 and 20, counts 0 to 9 stand 7 apart from 0, and count 10 starts at 70 + 18 = 88.
        // A threshold that does not rise still adds its gap.
        if (threshold > previous) {
            const float share = kSegmentWidths[stage] / static_cast<float>(threshold - previous);
            for (int count = previous; count < threshold; ++count) {
                steps[static_cast<std::size_t>(count)] = position;
                position += share;
            }
            previous = threshold;
        }
        position += kStageGap;
    }
    // The loop stops one short of the top count, whose place is the bar's end.
    steps.back() = barWidth;
    return steps;
}

} // namespace Vek::Module::Firework
