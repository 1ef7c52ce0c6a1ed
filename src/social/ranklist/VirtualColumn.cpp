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
    cachedFrom = from;
    cachedTo = to;
    needRun = false;
    for (int slot = 0; slot < count; ++slot) show(slot, slot >= from && slot <= to + 1);
}

} // namespace Vek::Module::Ranklist
