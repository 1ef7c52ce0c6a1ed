// Dragging the firework map: each drag step culls the map's tiles against the view, so
// its cost grows with the tile count only, never with the map's area in view.

#include "activities/shop/fireworkview/TileMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIPanel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Vek::Engine;
using Vek::Module::Firework::TileMap;

void BM_FireworkMapDragStep(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0)); // tiles per row and column
    auto scene = std::make_unique<Scene>();
    scene->MakeActive();
    GameObject* panelObject = GameObject::Create("panel");
    auto* panel = panelObject->AddComponent<UIPanel>();
    panel->clipping = UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = {0.f, 0.f, 1136.f, 640.f};
    GameObject* mapObject = GameObject::Create("map", panelObject);
    auto* map = mapObject->AddComponent<TileMap>();
    map->grid = {.width = side * 256, .height = side * 256, .twidth = 256, .theight = 256};
    std::vector<GameObject*> tiles;
    for (int i = 0; i < side * side; ++i) tiles.push_back(GameObject::Create("tile", mapObject));
    map->InitMap(tiles, panel);
    const float reach = static_cast<float>(side * 128 - 600);
    float x = 0.f;
    for (auto _ : state) {
        x = x < -reach ? reach : x - 37.f;
        mapObject->SetLocalPosition({x, x * 0.5f, 0.f});
        map->OnDrag();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FireworkMapDragStep)->Arg(8)->Arg(16)->Arg(32);

} // namespace
