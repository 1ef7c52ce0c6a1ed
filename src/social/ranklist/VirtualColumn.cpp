#include "social/ranklist/VirtualColumn.h"

#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Ranklist {

void VirtualColumn::Pass(const Engine::UIPanel& clip, const Engine::UIGrid& grid, int count,
                         const std::function<void(int, bool)>& show) {
    const Engine::Vector2 offset = clip.clipOffset();
    const float width = clip.baseClipRegion.z, height = clip.baseClipRegion.w;
    int from = 0, to = 0;
    const auto floorOf = [](float value) { return static_cast<int>(std::floor(value)); };
    if (grid.arrangement == Engine::UIGrid::Arrangement::Horizontal && grid.cellWidth > 0) {
        from = std::max(floorOf(offset.x / grid.cellWidth), 0);
        to = std::max(floorOf((offset.x + width) / grid.cellWidth), 0);
    } else if (grid.arrangement == Engine::UIGrid::Arrangement::Vertical && grid.cellHeight > 0) {
        from = std::max(floorOf(-offset.y / grid.cellHeight) * columns, 0);
        to = std::max(floorOf((height - offset.y) / grid.cellHeight) * columns, 0);
    }
    if (from == cachedFrom && to == cachedTo && !needRun) return;
    // A rebuild leaves every slot hidden, so only the new range is told; after a scroll only
    // the slots of the old and the new range can change, every slot outside both being
    // hidden already.
    const bool rebuilt = needRun || cachedFrom < 0;
    const int first = rebuilt ? from : std::min(cachedFrom, from);
    const int last = std::min((rebuilt ? to : std::max(cachedTo, to)) + 1, count - 1);
    cachedFrom = from;
    cachedTo = to;
    needRun = false;
    for (int slot = first; slot <= last; ++slot) show(slot, slot >= from && slot <= to + 1);
}

} // namespace Vek::Module::Ranklist
