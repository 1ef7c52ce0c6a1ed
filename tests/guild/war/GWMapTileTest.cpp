// The camp map's ground tiles under the culling component: the tiles near the window are
// on and hold their pictures, the others are off and hold none, moving the map loads
// only the tiles that come into view, and a map shown smaller keeps on every tile the
// window shows.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UISprite.h"
#include "guild/war/view/GWMapCell.h"
#include "guild/war/view/GuildCraftMapTest.h"
#include "guild/war/view/GuildCraftParts.h"
#include "guild/war/view/GuildWarWindows.h"
#include "ui/template/TemplateComponents.h"
#include "ui/template/WindowTemplateBuilder.h"

#include <gtest/gtest.h>

#include <map>

namespace Vek::Module::GuildWar::Testing {
namespace {

class GWMapTileTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        UI::SetTemplateTextureSource([this](const std::string& name) {
            ++loads[name];
            return name == "missing" ? nullptr : std::make_shared<Engine::Texture2D>(2, 2);
        });
        Engine::GameObject* holder = Engine::GameObject::Create("TileMap");
        culling = holder->AddComponent<GuildCraftMapTest>();
        tiles = Engine::GameObject::Create("map", holder);
        for (int i = 0; i < 2 * GuildCraftMapTest::kColumns; ++i) {
            Engine::GameObject* tile = Engine::GameObject::Create("tile" + std::to_string(i), tiles);
            tile->AddComponent<Engine::UITexture>();
            tile->AddComponent<GWMapCell>()->cellName =
                i == 1 ? "missing" : "GuildWarTile_" + std::to_string(i);
            tile->SetActive(false);
        }
    }
    void TearDown() override { UI::SetTemplateTextureSource(nullptr); }

    void Frame() {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    Engine::GameObject* Tile(int i) const { return tiles->Child(static_cast<std::size_t>(i)); }
    bool HoldsPicture(int i) const {
        return Tile(i)->GetComponent<Engine::UITexture>()->mainTexture != nullptr;
    }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    GuildCraftMapTest* culling = nullptr;
    Engine::GameObject* tiles = nullptr;
    std::map<std::string, int> loads;
};

TEST_F(GWMapTileTest, TilesNearTheWindowHoldTheirPicturesAndMovingTheMapLoadsOnlyNewOnes) {
    // A 1280 by 720 window over the map's origin: columns up to 3 of rows 0 and 1 are on.
    Frame();
    struct Case {
        int tile;
        bool on;
    } const near[] = {{0, true}, {3, true}, {4, false}, {GuildCraftMapTest::kColumns + 2, true}, {20, false}};
    for (const Case& c : near) {
        EXPECT_EQ(Tile(c.tile)->ActiveSelf(), c.on) << c.tile;
        if (c.tile != 1) {
            EXPECT_EQ(HoldsPicture(c.tile), c.on) << c.tile;
        }
    }
    // A picture the assets lack leaves the tile bare, but shown.
    EXPECT_TRUE(Tile(1)->ActiveSelf());
    EXPECT_FALSE(HoldsPicture(1));

    // The map moves one tile to the left: column 4 comes in, nothing shown is loaded again.
    tiles->SetLocalPosition({-GuildCraftMapTest::kTileSize, 0.f, 0.f});
    Frame();
    Frame();
    EXPECT_TRUE(HoldsPicture(4));
    EXPECT_EQ(loads["GuildWarTile_0"], 1);
    EXPECT_EQ(loads["GuildWarTile_4"], 1);

    // Far to the left, the first columns go out and let their pictures go.
    tiles->SetLocalPosition({-8 * GuildCraftMapTest::kTileSize, 0.f, 0.f});
    Frame();
    EXPECT_FALSE(Tile(0)->ActiveSelf());
    EXPECT_FALSE(HoldsPicture(0));
}

TEST_F(GWMapTileTest, AMapShownSmallerKeepsOnTheTilesItsWiderWindowReaches) {
    // Shown at half size over its origin, the 1280 by 720 window spans 2560 by 1440 of
    // the map's units: column 4 (512 to 640 on the screen) is in sight in both rows.
    culling->GetGameObject()->SetLocalScale({0.5f, 0.5f, 0.f});
    Frame();
    EXPECT_TRUE(Tile(4)->ActiveSelf());
    EXPECT_TRUE(HoldsPicture(4));
    EXPECT_TRUE(Tile(GuildCraftMapTest::kColumns + 4)->ActiveSelf());
    EXPECT_FALSE(Tile(7)->ActiveSelf()) << "beyond the window and its margin";

    // Moved half a window to the left, column 9 stands at 512 to 640 on the screen.
    culling->GetGameObject()->SetLocalPosition({-640.f, 0.f, 0.f});
    Frame();
    EXPECT_TRUE(Tile(9)->ActiveSelf());
    EXPECT_FALSE(Tile(12)->ActiveSelf());
}

// The craft map's scene, which the scripts read, carries its cells with their cities and
// its road tool; a copy of it carries its own.
TEST(GuildCraftPartsTest, ACraftMapTemplateCarriesItsCellsCitiesAndRoadTool) {
    Engine::Scene scene;
    scene.MakeActive();
    RegisterGuildWarTemplateComponents();
    std::string error;
    Engine::GameObject* built = UI::BuildWindowTemplateFromJson(
        R"({"prefab": "UI/GuildCraft/Map", "root": {"name": "Map", "children": [
            {"name": "Cell0", "components": [{"type": "Vek.Module.GuildCraft.GcraftMapCell"}],
             "children": [{"name": "City1"}, {"name": "City2"}]},
            {"name": "Roads", "components": [{"type": "Vek.Module.GuildCraft.GuildWarTool"}]}]}})",
        &error);
    ASSERT_NE(built, nullptr) << error;
    Engine::GameObject* map = Engine::Object::Instantiate(*built, nullptr);
    map->SetActive(true);
    const auto* cell = map->GetComponentAt<GuildCraft::GcraftMapCell>("Cell0");
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->cities.size(), 2u);
    EXPECT_EQ(cell->cities[0], map->FindChild("Cell0")->FindChild("City1"));
    EXPECT_EQ(cell->cities[1], map->FindChild("Cell0")->FindChild("City2"));
    const auto* roads = map->GetComponentAt<GuildCraft::GuildWarTool>("Roads");
    ASSERT_NE(roads, nullptr);
    EXPECT_FLOAT_EQ(roads->PointGapLength, 0.1f);
    EXPECT_EQ(roads->start, 0);
    EXPECT_EQ(roads->end, 1);
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing
