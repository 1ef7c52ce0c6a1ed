// The camp map's ground tiles under the culling component: the tiles near the window are
// on and hold their pictures, the others are off and hold none, moving the map loads
// only the tiles that come into view, a map shown smaller keeps on every tile the
// window shows, a wider screen keeps more tiles on, and a camp shows its info only while
// its tile is on.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "guild/war/view/GWMapCell.h"
#include "guild/war/view/GuildCraftMapTest.h"
#include "guild/war/view/GuildCraftParts.h"
#include "guild/war/view/GuildWarCity.h"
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
        Engine::UIRoot::SetScreenSize({1280.f, 720.f});
        holder = Engine::GameObject::Create("TileMap");
        culling = holder->AddComponent<GuildCraftMapTest>();
        tiles = Engine::GameObject::Create("map", holder);
        for (int i = 0; i < 2 * GuildCraftMapTest::kColumns; ++i) {
            Engine::GameObject* tile = Engine::GameObject::Create("tile" + std::to_string(i), tiles);
            // Laid out as the camp map's template lays them: column by column to the right,
            // row by row downwards, each placed by its centre.
            const float half = GuildCraftMapTest::kTileSize / 2;
            tile->SetLocalPosition({half + GuildCraftMapTest::kTileSize * (i % GuildCraftMapTest::kColumns),
                                    -half - GuildCraftMapTest::kTileSize * (i / GuildCraftMapTest::kColumns),
                                    0.f});
            tile->AddComponent<Engine::UITexture>();
            tile->AddComponent<GWMapCell>()->cellName =
                i == 1 ? "missing" : "GuildWarTile_" + std::to_string(i);
            tile->SetActive(false);
        }
    }
    void TearDown() override {
        UI::SetTemplateTextureSource(nullptr);
        Engine::UIRoot::SetScreenSize(kDefaultScreen);
    }

    void Frame() {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    Engine::GameObject* Tile(int i) const { return tiles->Child(static_cast<std::size_t>(i)); }
    bool HoldsPicture(int i) const {
        return Tile(i)->GetComponent<Engine::UITexture>()->mainTexture != nullptr;
    }

    const Engine::Vector2 kDefaultScreen = Engine::UIRoot::ScreenSize();
    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::GameObject* holder = nullptr;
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

TEST_F(GWMapTileTest, AWiderScreenKeepsOnTheTilesItShows) {
    // 2272 units wide, the window reaches 1136 to the right of the map's origin: column 4
    // (1024 to 1280) is in sight and column 5 is its margin; a 1280-wide window stops at 3.
    Engine::UIRoot::SetScreenSize({2272.f, 640.f});
    Frame();
    EXPECT_TRUE(Tile(4)->ActiveSelf());
    EXPECT_TRUE(HoldsPicture(4));
    EXPECT_TRUE(Tile(5)->ActiveSelf());
    EXPECT_FALSE(Tile(6)->ActiveSelf());
}

TEST_F(GWMapTileTest, ACampShowsItsInfoOnlyWhileItsTileIsOn) {
    // Two camps of the map: one on tile 1 (256 to 512 across, the first row), one on the
    // second row's tile 2; both show their info to begin with.
    Engine::GameObject* cities = Engine::GameObject::Create("GWCities", holder);
    struct Camp {
        Engine::Vector3 at;
        int tile;
    } const camps[] = {{{300.f, -20.f, 0.f}, 1}, {{600.f, -300.f, 0.f}, GuildCraftMapTest::kColumns + 2}};
    std::vector<Engine::GameObject*> infos;
    for (const Camp& camp : camps) {
        Engine::GameObject* city = Engine::GameObject::Create("City", cities);
        city->SetLocalPosition(camp.at);
        infos.push_back(Engine::GameObject::Create("city_info", city));
        city->AddComponent<GuildWarCity>();
    }
    Frame();
    for (std::size_t i = 0; i < std::size(camps); ++i) {
        const auto* cell = Tile(camps[i].tile)->GetComponent<GWMapCell>();
        ASSERT_EQ(cell->citiesInCell.size(), 1u) << camps[i].tile;
        EXPECT_EQ(cell->citiesInCell[0]->GetGameObject()->FindChild("city_info"), infos[i]);
        EXPECT_TRUE(infos[i]->ActiveSelf());
    }
    EXPECT_TRUE(Tile(0)->GetComponent<GWMapCell>()->citiesInCell.empty());

    // The map moves far to the left: both tiles go out and their camps' info with them;
    // back again, the info returns.
    tiles->SetLocalPosition({-8 * GuildCraftMapTest::kTileSize, 0.f, 0.f});
    Frame();
    EXPECT_FALSE(Tile(1)->ActiveSelf());
    EXPECT_FALSE(infos[0]->ActiveSelf());
    EXPECT_FALSE(infos[1]->ActiveSelf());
    tiles->SetLocalPosition({0.f, 0.f, 0.f});
    Frame();
    EXPECT_TRUE(infos[0]->ActiveSelf());
    EXPECT_TRUE(infos[1]->ActiveSelf());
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
