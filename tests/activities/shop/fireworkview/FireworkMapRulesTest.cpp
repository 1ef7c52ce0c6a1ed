// The firework map's arithmetic: the passer bar's steps (including thresholds that do
// not rise and lists of other lengths than three), the tiles kept near the view, and the
// map's centring clamp; the tile map activating only the tiles near its panel's view.

#include "activities/shop/fireworkview/FireworkMapRules.h"
#include "activities/shop/fireworkview/TileMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIPanel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vek::Module::Firework {
namespace {

TEST(FireworkPassBarTest, StepsFor5And20And50FillTheBarOf536) {
    const std::vector<float> steps = PassBarSteps({5, 20, 50}, 536.f);
    ASSERT_EQ(steps.size(), 51u);
    EXPECT_FLOAT_EQ(steps[0], 0.f);
    EXPECT_FLOAT_EQ(steps[1], 14.f);        // 70 / 5 per pass
    EXPECT_FLOAT_EQ(steps[5], 70.f + 18.f); // the first stage's end and its gap
    EXPECT_NEAR(steps[6], 88.f + 187.f / 15.f, 1e-3);
    EXPECT_NEAR(steps[20], 88.f + 187.f + 18.f, 1e-3);
    EXPECT_NEAR(steps[49], 293.f + 225.f * 29.f / 30.f, 1e-3);
    EXPECT_FLOAT_EQ(steps[50], 536.f) << "the last threshold stands at the bar's end";
}

TEST(FireworkPassBarTest, EqualOrMissingThresholdsNeverDivideByZeroOrReadPastTheList) {
    const struct {
        std::vector<int> thresholds;
        std::size_t size;
        float at; // the step of pass count 3
    } cases[] = {
        {{5, 5, 20}, 21, 42.f},         // the second stage adds no counts
        {{0, 0, 4}, 5, 36.f + 168.75f}, // two empty stages: only their gaps
        {{5, 20}, 21, 42.f},            // two thresholds present
        {{5}, 6, 42.f},
        {{5, 20, 50, 80}, 51, 42.f}, // a fourth has no segment
        {{20, 5, 30}, 31, 10.5f},    // a falling threshold adds nothing
    };
    for (const auto& c : cases) {
        const std::vector<float> steps = PassBarSteps(c.thresholds, 536.f);
        ASSERT_EQ(steps.size(), c.size) << ::testing::PrintToString(c.thresholds);
        EXPECT_NEAR(steps[3], c.at, 1e-3) << ::testing::PrintToString(c.thresholds);
        for (float step : steps) EXPECT_TRUE(std::isfinite(step)) << ::testing::PrintToString(c.thresholds);
        EXPECT_FLOAT_EQ(steps.back(), 536.f);
    }
    EXPECT_TRUE(PassBarSteps({}, 536.f).empty());
    EXPECT_TRUE(PassBarSteps({-3}, 536.f).empty());
}

TEST(FireworkTileCullingTest, TheTilesWithinFiftyUnitsOfTheViewStay) {
    const TileGrid grid{.width = 2048, .height = 1024, .twidth = 256, .theight = 256};
    EXPECT_EQ(grid.Columns(), 8);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ((TileGrid{.width = 2050, .height = 1000, .twidth = 256, .theight = 256}.Columns()), 9);
    // A 600 × 400 view at the map's centre: x from -300 to 300, y from -200 to 200.
    const TileRange centre = VisibleTiles(grid, -300.f, 200.f, 300.f, -200.f);
    EXPECT_EQ(centre.firstColumn, (1024 - 300 - 50) / 256);
    EXPECT_EQ(centre.lastColumn, (1024 + 300 + 50) / 256);
    EXPECT_EQ(centre.firstRow, (512 - 200 - 50) / 256);
    EXPECT_EQ(centre.lastRow, (512 + 200 + 50) / 256);
    EXPECT_TRUE(centre.Contains(2, 1));
    EXPECT_FALSE(centre.Contains(0, 1));
    // At the left edge the bound truncates toward zero, so column 0 stays.
    EXPECT_EQ(VisibleTiles(grid, -1024.f, 200.f, -424.f, -200.f).firstColumn, 0);
}

TEST(FireworkTileCullingTest, TheCentringClampKeepsTheMapOverTheView) {
    const Engine::Vector2 view{600.f, 400.f}, map{2048.f, 1024.f};
    const struct {
        Engine::Vector3 target, expected;
    } cases[] = {
        {{100.f, -50.f, 1.f}, {100.f, -50.f, 1.f}},
        {{-900.f, 0.f, 0.f}, {-724.f, 0.f, 0.f}},
        {{900.f, 400.f, 0.f}, {724.f, 312.f, 0.f}},
    };
    for (const auto& c : cases) {
        const Engine::Vector3 at = ClampedLookAt(c.target, view, map);
        EXPECT_FLOAT_EQ(at.x, c.expected.x);
        EXPECT_FLOAT_EQ(at.y, c.expected.y);
        EXPECT_FLOAT_EQ(at.z, c.expected.z);
    }
}

TEST(FireworkTileCullingTest, TheTileMapActivatesOnlyTheTilesNearItsPanelsView) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* panelObject = Engine::GameObject::Create("panel");
    auto* panel = panelObject->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = {0.f, 0.f, 600.f, 400.f};
    Engine::GameObject* mapObject = Engine::GameObject::Create("map", panelObject);
    auto* map = mapObject->AddComponent<TileMap>();
    map->grid = {.width = 2048, .height = 1024, .twidth = 256, .theight = 256};
    std::vector<Engine::GameObject*> tiles;
    for (int i = 0; i < 32; ++i) tiles.push_back(Engine::GameObject::Create("tile", mapObject));
    map->InitMap(tiles, panel);
    const auto active = [&tiles](int column, int row) {
        return tiles[std::size_t(row * 8 + column)]->ActiveSelf();
    };
    EXPECT_TRUE(active(2, 1));
    EXPECT_TRUE(active(5, 2));
    EXPECT_FALSE(active(0, 0));
    EXPECT_FALSE(active(7, 3));
    // Dragged so the map's right edge is in view.
    mapObject->SetLocalPosition({-724.f, 0.f, 0.f});
    map->OnDrag();
    EXPECT_TRUE(active(7, 1));
    EXPECT_FALSE(active(2, 1));
}

} // namespace
} // namespace Vek::Module::Firework
