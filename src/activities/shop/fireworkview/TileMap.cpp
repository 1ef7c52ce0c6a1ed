/*
 * Keeps the tiles in grid order and switches each by whether its cell falls in the panel's visible
 * range. InitMap must come first, since Invalidate does nothing without a panel and columns.
 */
#include "activities/shop/fireworkview/TileMap.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"

namespace Vek::Module::Firework {

void TileMap::InitMap(std::vector<Engine::GameObject*> tiles, Engine::UIPanel* panel) {
    tiles_.assign(tiles.begin(), tiles.end());
    panel_ = panel;
    columns_ = grid.Columns();
    rows_ = grid.Rows();
    Invalidate();
}

void TileMap::Invalidate() {
    Engine::UIPanel* panel = panel_.Get();
    if (panel == nullptr || columns_ <= 0) return;
    // Left, top, right and bottom mid points of the view, in the map's own space.
    const auto sides = panel->GetSides(GetGameObject());
    const TileRange range = VisibleTiles(grid, sides[0].x, sides[1].y, sides[2].x, sides[3].y);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        Engine::GameObject* tile = tiles_[i].Get();
        if (tile == nullptr) continue;
        const int index = static_cast<int>(i);
        // With 10 columns, tile 23 stands in column 3, row 2, so the list's order must match the
        // grid.
        const bool near = range.Contains(index % columns_, index / columns_);
        if (tile->ActiveSelf() != near) tile->SetActive(near);
    }
}

} // namespace Vek::Module::Firework
