/*
 * Computes the positions of the field cells and of the extra figures, and the workshop asset
 * suffix, from plain numbers without any state.
 */
#include "heroes/formationview/FormationLayout.h"

namespace Vek::Module::UIFormation {

std::array<FieldPoint, 9> FieldPoints(FieldPoint center) {
    // Around centre (0, 19), cell 0 lands at (0, 119), cell 2 at (200, 19) and cell 8 at (0, -81).
    std::array<FieldPoint, 9> points{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            points[static_cast<std::size_t>(3 * r + c)] = {
                center.x + 2.f * Unit_Distance * static_cast<float>(c - r),
                center.y + Unit_Distance * static_cast<float>(2 - r - c)};
    return points;
}

std::vector<FieldPoint> ExtraPoints(int n, FieldPoint point, FieldPoint padding) {
    std::vector<FieldPoint> points;
    if (n < 1) return points;
    // Half the row's length in steps: two extras start half a padding before the point, a single
    // one stands on it.
    const float back = static_cast<float>(n - 1) / 2.f;
    FieldPoint at{point.x - padding.x * back, point.y - padding.y * back};
    for (int i = 0; i < n; ++i) {
        points.push_back(at);
        at = {at.x + padding.x, at.y + padding.y};
    }
    return points;
}

std::string WorkshopSuffix(int level) {
    if (level < 13) return {};
    return level < 25 ? "_1" : "_2";
}

} // namespace Vek::Module::UIFormation
