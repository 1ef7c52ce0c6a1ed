#pragma once
// The firework map's background: a grid of tiles, row by row from the bottom left, of
// which only those near the clipping panel's view stay active while the player drags the
// map (the map is far larger than the screen).

#include "activities/shop/fireworkview/FireworkMapRules.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Vek::Engine {
class GameObject;
class UIPanel;
} // namespace Vek::Engine

namespace Vek::Module::Firework {

class TileMap : public Engine::CloneableComponent<TileMap> {
public:
    std::string_view TypeName() const override { return "TileMap"; }

    TileGrid grid; // set in the template: map and tile sizes

    void InitMap(std::vector<Engine::GameObject*> tiles, Engine::UIPanel* panel);
    // Activates the tiles near the panel's view and deactivates the others.
    void Invalidate();
    void OnDrag() { Invalidate(); }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> tiles_;
    Engine::Ref<Engine::UIPanel> panel_;
    int columns_ = 0, rows_ = 0;
};

} // namespace Vek::Module::Firework
