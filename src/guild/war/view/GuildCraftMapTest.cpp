#include "guild/war/view/GuildCraftMapTest.h"

#include "engine/scene/GameObject.h"
#include "guild/war/view/GWMapCell.h"

#include <cmath>

namespace Vek::Module::GuildWar {

bool GuildCraftMapTest::Range::Holds(int tile) const {
    const int column = tile % kColumns, row = tile / kColumns;
    return column >= min_x && column <= max_x && row >= min_y && row <= max_y;
}

GuildCraftMapTest::Range GuildCraftMapTest::RangeOf(float mapx, float mapy, float w, float h) {
    Range range;
    range.min_x = static_cast<int>(std::floor((-w / 2 - mapx) / kTileSize)) - 1;
    range.max_x = static_cast<int>(std::floor((w / 2 - mapx) / kTileSize)) + 1;
    range.min_y = static_cast<int>(std::floor((mapy - h / 2) / kTileSize)) - 1;
    range.max_y = static_cast<int>(std::floor((mapy + h / 2) / kTileSize)) + 1;
    return range;
}

void GuildCraftMapTest::Update() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* tiles = map ? map : self->FindChild("map");
    if (!tiles) return;
    const Engine::Vector3 at = self->LocalPosition(), offset = tiles->LocalPosition();
    // The map is shown scaled (0.9 in the view, 0.7 in the deployment view): measured in
    // the tiles' own units the window is that much wider and the map's offset longer.
    const Engine::Vector3 scale = self->LocalScale();
    const float sx = scale.x > 0.f ? scale.x : 1.f, sy = scale.y > 0.f ? scale.y : 1.f;
    const Range range = RangeOf(at.x / sx + offset.x, at.y / sy + offset.y, width / sx, height / sy);
    for (std::size_t i = 0; i < tiles->ChildCount(); ++i) {
        Engine::GameObject* tile = tiles->Child(i);
        const bool on = range.Holds(static_cast<int>(i));
        if (!tile) continue;
        // A tile with a picture takes it only while shown.
        if (auto* cell = tile->GetComponent<GWMapCell>())
            cell->SetActive(on);
        else if (tile->ActiveSelf() != on)
            tile->SetActive(on);
    }
}

} // namespace Vek::Module::GuildWar
