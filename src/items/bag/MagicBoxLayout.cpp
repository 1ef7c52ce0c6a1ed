/*
 * Computes where a row of icons sits in a fixed width and how far to slide it. Place sets the icon
 * centres around 0, and the other methods add the row's offset rowX to them.
 */
#include "items/bag/MagicBoxLayout.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Inventory {

MagicBoxLayout::Row MagicBoxLayout::Place(int candidates) const {
    Row row;
    if (candidates <= 0) return row;
    const int visible = std::min(candidates, kVisible);
    // Equal gaps surround the visible icons. With width 400, icons of 80 and 3 visible, the gap is
    // (400 - 240) / 4 = 40, the step 120 and the first centre -200 + 40 + 40 = -120.
    row.gap = (visibleWidth - static_cast<float>(visible) * iconWidth) / static_cast<float>(visible + 1);
    row.move = iconWidth + row.gap;
    for (int i = 0; i < candidates; ++i)
        row.x.push_back(-visibleWidth / 2 + row.gap + iconWidth / 2 + static_cast<float>(i) * row.move);
    return row;
}

bool MagicBoxLayout::LeftShown(const Row& row, float rowX) const {
    return !row.x.empty() && !(row.x.front() + rowX > -visibleWidth / 2);
}

bool MagicBoxLayout::RightShown(const Row& row, float rowX) const {
    return !row.x.empty() && !(row.x.back() + rowX < visibleWidth / 2);
}

float MagicBoxLayout::LeftSlide(const Row& row, float rowX) const {
    if (row.x.empty() || row.move <= 0) return 0.f;
    const float steps = std::ceil((-row.x.front() - rowX - visibleWidth / 2) / row.move);
    return row.move * std::min(steps, static_cast<float>(kVisible));
}

float MagicBoxLayout::RightSlide(const Row& row, float rowX) const {
    if (row.x.empty() || row.move <= 0) return 0.f;
    // Rounds up to whole steps, at most kVisible. With those numbers and 5 candidates the last
    // centre is 360, so (360 - 200) / 120 rounds up to 2 steps, a slide of 240.
    const float steps = std::ceil((row.x.back() + rowX - visibleWidth / 2) / row.move);
    return row.move * std::min(steps, static_cast<float>(kVisible));
}

} // namespace Vek::Module::Inventory
