// The minimap: the area the view rectangle may stand in follows the panel, its clip
// softness and centre and the rectangle's size; a click beyond the area's edge leaves the
// rectangle on the edge and moves the world map to the matching place; the city markers
// are made once and then only shown and hidden.

#include "NationWarTestKit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarMiniCity.h"
#include "nationwar/map/NationWarMiniMap.h"

namespace Vek::Module::NationWar::Testing {
namespace {

TEST(NationWarMiniMapBorderTest, TheAreaKeepsTheRectangleInsideTheSoftEdges) {
    struct Case {
        float pw, ph, sx, sy, cx, cy, rw, rh;
        std::array<float, 4> border;
    } const cases[] = {
        {240, 176, 0, 0, 0, 0, 40, 30, {-100, 100, -73, 73}},
        {240, 176, 10, 6, 5, -4, 40, 30, {-90, 100, -74, 66}},
        // Odd sizes halve as whole numbers: 241 / 2 = 120, 31 / 2 = 15, 7 / 2 = 3.
        {241, 177, 7, 5, 0, 0, 41, 31, {-97, 97, -71, 71}},
    };
    for (const Case& c : cases) {
        NationWarMiniMap mini;
        mini.panelWidth = c.pw;
        mini.panelHeight = c.ph;
        mini.softnessX = c.sx;
        mini.softnessY = c.sy;
        mini.clipOffset = {c.cx, c.cy, 0};
        mini.rectangleWidth = c.rw;
        mini.rectangleHeight = c.rh;
        EXPECT_EQ(mini.miniBorder(), c.border) << c.pw << " " << c.sx << " " << c.rw;
    }
}

class NationWarMiniMapTest : public NationWarFixture {
protected:
    Engine::Scene scene;
};

TEST_F(NationWarMiniMapTest, AClickBeyondTheRightEdgeStopsAtMaximumXAndMovesTheMapThere) {
    Engine::GameObject* object = Engine::GameObject::Create("miniMap", worldObject);
    auto* mini = object->AddComponent<NationWarMiniMap>();
    mini->Rectangle = Engine::GameObject::Create("Rectangle", object);
    mini->world = world;
    mini->panelWidth = 240;
    mini->panelHeight = 176;
    mini->rectangleWidth = 40;
    mini->rectangleHeight = 30;
    mini->mapWidth = 2400;
    mini->mapHeight = 1760;
    master->mapBorder = {-5000, 5000, -5000, 5000};
    mini->PlaceRectangle({500, 10, 0});
    EXPECT_FLOAT_EQ(mini->Rectangle->LocalPosition().x, 100.f);
    EXPECT_FLOAT_EQ(mini->Rectangle->LocalPosition().y, 10.f);
    EXPECT_FLOAT_EQ(world->map->LocalPosition().x, -1000.f) << "ten map units per minimap unit";
    EXPECT_FLOAT_EQ(world->map->LocalPosition().y, -100.f);
    EXPECT_FALSE(world->moveMap);
}

TEST_F(NationWarMiniMapTest, CityMarkersAreMadeOnceThenShownAndHiddenAndALaterSameIdWins) {
    Engine::GameObject* object = Engine::GameObject::Create("miniMap", worldObject);
    Engine::GameObject::Create("Mini_Soldier", object)->AddComponent<Engine::UISprite>();
    Engine::GameObject* container = Engine::GameObject::Create("cityContanier", object);
    NationWarMiniCity* first = nullptr;
    NationWarMiniCity* later = nullptr;
    for (NationWarMiniCity** city : {&first, &later}) {
        *city = Engine::GameObject::Create("city", container)->AddComponent<NationWarMiniCity>();
        (*city)->id = 4;
    }
    auto* mini = object->AddComponent<NationWarMiniMap>();
    world->miniMap = mini;
    scene.RunFrames(*clock, 1, 0.1); // the minimap starts and follows the envoys
    mini->LoadCities();
    ASSERT_EQ(mini->cities.size(), 1u);
    EXPECT_EQ(mini->cities[4].Get(), later);

    later->LoadBkingOrNpc(CityBarStatus::Npc);
    const Engine::GameObject* soldier = later->Mini_Soldier.Get();
    ASSERT_NE(soldier, nullptr);
    EXPECT_TRUE(soldier->ActiveSelf());
    EXPECT_EQ(soldier->GetComponent<Engine::UISprite>()->depth(), 20);
    later->LoadBkingOrNpc(CityBarStatus::King);
    EXPECT_FALSE(soldier->ActiveSelf());
    later->LoadBkingOrNpc(CityBarStatus::Npc);
    EXPECT_EQ(later->Mini_Soldier.Get(), soldier) << "the same marker comes back";
    EXPECT_TRUE(soldier->ActiveSelf());

    first->LoadMiniCart();
    EXPECT_FALSE(first->Mini_Cart) << "no cart template, no cart marker";
    Engine::GameObject::Create("Mini_Cart", object);
    model->UpdateEnvoy(1, false, 4, 0, {4, 5});
    ASSERT_TRUE(later->Mini_Cart) << "an envoy that left city 4 brings the cart marker";
    EXPECT_TRUE(later->Mini_Cart->ActiveSelf());
    world->miniMap = nullptr;
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
