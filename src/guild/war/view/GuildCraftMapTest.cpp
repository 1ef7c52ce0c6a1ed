#include "guild/war/view/GuildCraftMapTest.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "guild/war/view/GWMapCell.h"
#include "guild/war/view/GuildWarCity.h"
#include "ui/framework/MUIRootModel.h"

#include <cmath>
#include <string>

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

Engine::Vector2 GuildCraftMapTest::WindowSize() { return UI::MUIRootModel::ActualViewSize(); }

void GuildCraftMapTest::Start() {
    Core::Debugger::LogWarning("Start");
    if (!map) map = GetGameObject()->FindChild("map");
    lists.clear();
    if (map)
        for (std::size_t i = 0; i < map->ChildCount(); ++i) lists.emplace_back(map->Child(i));
    Core::Debugger::Log("GuildCraftMapTest: " + std::to_string(lists.size()) + " tiles");
    GatherCities();
}

void GuildCraftMapTest::GatherCities() {
    const std::vector<GuildWarCity*> cities = GetGameObject()->GetComponentsInChildren<GuildWarCity>(true);
    for (const Engine::Ref<Engine::GameObject>& kept : lists) {
        Engine::GameObject* tile = kept.Get();
        auto* cell = tile ? tile->GetComponent<GWMapCell>() : nullptr;
        if (!cell) continue;
        cell->citiesInCell.clear();
        // The tile's square around its centre, in the world's units; a camp on its left or
        // top edge stands on it, one on the right or bottom edge on the next tile.
        const Engine::Vector3 centre = tile->Position(), scale = tile->LossyScale();
        const float halfX = kTileSize / 2 * std::abs(scale.x), halfY = kTileSize / 2 * std::abs(scale.y);
        for (GuildWarCity* city : cities) {
            const Engine::Vector3 at = city->GetGameObject()->Position();
            if (at.x >= centre.x - halfX && at.x < centre.x + halfX && at.y <= centre.y + halfY &&
                at.y > centre.y - halfY)
                cell->citiesInCell.emplace_back(city);
        }
    }
}

void GuildCraftMapTest::Update() {
    Engine::GameObject* tiles = map;
    if (!tiles) return;
    Engine::GameObject* self = GetGameObject();
    const Engine::Vector3 at = self->LocalPosition(), offset = tiles->LocalPosition();
    // The map is shown scaled (0.9 in the view, 0.7 in the deployment view): measured in
    // the tiles' own units the window is that much wider and the map's offset longer.
    const Engine::Vector3 scale = self->LocalScale();
    const float sx = scale.x > 0.f ? scale.x : 1.f, sy = scale.y > 0.f ? scale.y : 1.f;
    const Engine::Vector2 window = WindowSize();
    const Range range = RangeOf(at.x / sx + offset.x, at.y / sy + offset.y, window.x / sx, window.y / sy);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        Engine::GameObject* tile = lists[i].Get();
        if (!tile) continue;
        const bool on = range.Holds(static_cast<int>(i));
        // A tile with a picture takes it only while shown.
        if (auto* cell = tile->GetComponent<GWMapCell>())
            cell->SetActive(on);
        else if (tile->ActiveSelf() != on)
            tile->SetActive(on);
    }
}

} // namespace Vek::Module::GuildWar
