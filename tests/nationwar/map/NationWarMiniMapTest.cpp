// The minimap: the area the view rectangle may stand in follows the panel, its clip
// softness and centre and the rectangle's size; a click beyond the area's edge leaves the
// rectangle on the edge and moves the world map to the matching place; the city markers
// are made once and then only shown and hidden and follow their city's war, calls, box
// and owner; dragging the view rectangle moves the world map once, in the late step.

#include "NationWarTestKit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/DragMessage.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarMiniCity.h"
#include "nationwar/map/NationWarMiniMap.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Along each axis the area reaches half the panel, less half the softness and half the rectangle,
// to either side of the clip centre. Second case, x: 120 - 5 - 20 = 95 around centre 5 gives -90
// to 100; y: 88 - 3 - 15 = 70 around -4 gives -74 to 66.
TEST(NationWarMiniMapBorderTest, TheAreaKeepsTheRectangleInsideTheSoftEdges) {
    struct Case {
        float pw, ph, sx, sy, cx, cy, rw, rh;
        // In the order minimum x, maximum x, minimum y, maximum y; the click test below indexes
        // miniBorder() by the same order.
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
    // Steps the components where a test needs their start or late step. Tests that call the
    // minimap's methods directly run no frame at all.
    Engine::Scene scene;
};

// The rectangle's x may reach 240 / 2 - 40 / 2 = 100, so a click at 500 is cut to 100 while y = 10
// passes unchanged. The world map goes the opposite way, scaled by map size over panel size: 2400
// / 240 = 10 gives x = -1000, and 1760 / 176 = 10 gives y = -100.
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
    // Wide enough that the expected -1000 and -100 lie well inside it, so the numbers below come
    // from the minimap's area and scale alone.
    master->mapBorder = {-5000, 5000, -5000, 5000};
    mini->PlaceRectangle({500, 10, 0});
    EXPECT_FLOAT_EQ(mini->Rectangle->LocalPosition().x, 100.f);
    EXPECT_FLOAT_EQ(mini->Rectangle->LocalPosition().y, 10.f);
    EXPECT_FLOAT_EQ(world->map->LocalPosition().x, -1000.f) << "ten map units per minimap unit";
    EXPECT_FLOAT_EQ(world->map->LocalPosition().y, -100.f);
    EXPECT_FALSE(world->moveMap);
}

// On a 200 by 100 screen a point is cut to the screen first and then measured from its middle: 500
// becomes 200 and then 100, -30 becomes 0 and then -100, and 150 is simply 50. The y of 50 is the
// middle, hence 0.
TEST_F(NationWarMiniMapTest, AClickOffTheScreenCountsAtTheScreensEdgeAndIsKeptAsTheLastPoint) {
    Engine::UIRoot::SetScreenSize({200.f, 100.f});
    Engine::GameObject* object = Engine::GameObject::Create("miniMap", worldObject);
    auto* mini = object->AddComponent<NationWarMiniMap>();
    mini->Rectangle = Engine::GameObject::Create("Rectangle", object);
    mini->rectangleWidth = 40;
    mini->rectangleHeight = 30;
    struct Case {
        Engine::Vector2 screen;
        float worldX;
    } const cases[] = {{{500, 50}, 100}, {{-30, 50}, -100}, {{150, 50}, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.x);
        mini->SetRectanglePosition(c.screen);
        // mLastPos keeps the point as cut to the screen, before the area's edge is applied. The
        // rectangle gets the second cut, so the two may differ when the area is narrower than the
        // screen.
        EXPECT_FLOAT_EQ(mini->mLastPos.x, c.worldX);
        EXPECT_FLOAT_EQ(mini->mLastPos.y, 0.f);
        EXPECT_FLOAT_EQ(mini->Rectangle->LocalPosition().x,
                        std::clamp(c.worldX, mini->miniBorder()[0], mini->miniBorder()[1]));
    }
}

TEST_F(NationWarMiniMapTest, CityMarkersAreMadeOnceThenShownAndHiddenAndALaterSameIdWins) {
    Engine::GameObject* object = Engine::GameObject::Create("miniMap", worldObject);
    Engine::GameObject::Create("Mini_Soldier", object)->AddComponent<Engine::UISprite>();
    Engine::GameObject* container = Engine::GameObject::Create("cityContanier", object);
    NationWarMiniCity* first = nullptr;
    NationWarMiniCity* later = nullptr;
    // Walks over the addresses of the two pointers so that one body fills both. The order counts:
    // the markers become children of the container in this order, and the second one is the one
    // LoadCities must keep for id 4.
    for (NationWarMiniCity** city : {&first, &later}) {
        *city = Engine::GameObject::Create("city", container)->AddComponent<NationWarMiniCity>();
        (*city)->id = 4;
    }
    auto* mini = object->AddComponent<NationWarMiniMap>();
    world->miniMap = mini;
    scene.RunFrames(*clock, 1, 0.1); // the minimap starts and follows the envoys
    mini->LoadCities();
    ASSERT_EQ(mini->cities.size(), 1u);
    // Both markers carry id 4, so the map holds one entry, and the later child has replaced the
    // earlier. The earlier marker still exists and can be called directly, as the cart check below
    // does.
    EXPECT_EQ(mini->cities[4].Get(), later);

    later->LoadBkingOrNpc(CityBarStatus::Npc);
    // The address is kept to compare after hiding and showing again: a marker destroyed and copied
    // anew would be another object.
    const Engine::GameObject* soldier = later->Mini_Soldier.Get();
    ASSERT_NE(soldier, nullptr);
    EXPECT_TRUE(soldier->ActiveSelf());
    EXPECT_EQ(soldier->GetComponent<Engine::UISprite>()->depth(), 20);
    later->LoadBkingOrNpc(CityBarStatus::King);
    EXPECT_FALSE(soldier->ActiveSelf());
    later->LoadBkingOrNpc(CityBarStatus::Npc);
    EXPECT_EQ(later->Mini_Soldier.Get(), soldier) << "the same marker comes back";
    EXPECT_TRUE(soldier->ActiveSelf());

    // Must come before the Mini_Cart template is created below, since this checks the case where
    // there is nothing to copy from.
    first->LoadMiniCart();
    EXPECT_FALSE(first->Mini_Cart) << "no cart template, no cart marker";
    Engine::GameObject::Create("Mini_Cart", object);
    // The third argument is the city the envoy left and matches the marker's id 4; the path {4, 5}
    // starts there too. The cart appears with the LoadMiniCart call that follows.
    model->UpdateEnvoy(1, false, 4, 0, {4, 5});
    later->LoadMiniCart();
    ASSERT_TRUE(later->Mini_Cart) << "an envoy that left city 4 brings the cart marker";
    EXPECT_TRUE(later->Mini_Cart->ActiveSelf());
    // Undoes the link made above, so that the fixture's world does not end the test still pointing
    // to this minimap.
    world->miniMap = nullptr;
}

// The drag itself moves the rectangle at once and marks the minimap as dragged; the late step
// reads the rectangle's place, moves the world map and clears the mark. At ten map units per
// minimap unit, (30, -20) becomes (-300, 200). The panel's size is left at its default here, which
// gives the same scale and the same edge of 100 as the click test.
TEST_F(NationWarMiniMapTest, DraggingTheRectangleMovesTheMapOnceInTheLateStepKeptInTheArea) {
    Engine::GameObject* object = Engine::GameObject::Create("miniMap", worldObject);
    auto* mini = object->AddComponent<NationWarMiniMap>();
    mini->Rectangle = Engine::GameObject::Create("Rectangle", object);
    auto* drag = mini->Rectangle->AddComponent<DragMessage>();
    drag->movesObject = true;
    mini->world = world;
    mini->rectangleWidth = 40;
    mini->rectangleHeight = 30;
    mini->mapWidth = 2400;
    mini->mapHeight = 1760;
    master->mapBorder = {-5000, 5000, -5000, 5000};
    // Raised beforehand so that the check after the frame proves that the minimap's move clears
    // it.
    world->moveMap = true;
    drag->OnDrag({30, -20});
    EXPECT_TRUE(mini->isDrag());
    EXPECT_FLOAT_EQ(world->map->LocalPosition().x, 0.f) << "the map waits for the late step";
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_FLOAT_EQ(world->map->LocalPosition().x, -300.f);
    EXPECT_FLOAT_EQ(world->map->LocalPosition().y, 200.f);
    EXPECT_FALSE(world->moveMap);
    EXPECT_FALSE(mini->isDrag()) << "one move a drag";

    // Drags add up: the rectangle stood at x = 30, so this one would carry it to 430. The late
    // step brings it back to 100 before the world map's place is worked out, hence -1000 and not
    // -4300.
    drag->OnDrag({400, 0});
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_FLOAT_EQ(mini->Rectangle->LocalPosition().x, 100.f) << "dragged past the edge, kept at maximum x";
    EXPECT_FLOAT_EQ(world->map->LocalPosition().x, -1000.f);
    // A place that the rectangle at x = 100 could not give. If the late step moved the map without
    // a drag, x would jump back to -1000.
    world->map->SetLocalPosition({-1, -1, 0});
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_FLOAT_EQ(world->map->LocalPosition().x, -1.f) << "no drag, no move";
}

TEST_F(NationWarMiniMapTest, ACityShowsItsWarCallGroupBoxAndOwnerOnTheMinimap) {
    Engine::GameObject* object = Engine::GameObject::Create("miniMap", worldObject);
    // The templates that the city marker's effects are copied from; they have to stand under the
    // minimap before the city loads its effects.
    for (const char* name : {"Mini_Spot", "Mini_Call", "Mini_Group", "Mini_Box"})
        Engine::GameObject::Create(name, object)->AddComponent<Engine::UISprite>();
    Engine::GameObject* marker =
        Engine::GameObject::Create("city2", Engine::GameObject::Create("cityContanier", object));
    marker->AddComponent<Engine::UISprite>();
    auto* miniCity = marker->AddComponent<NationWarMiniCity>();
    miniCity->id = 2;
    auto* mini = object->AddComponent<NationWarMiniMap>();
    // The world knows the minimap and the markers are gathered by id before Enter brings in the
    // cities, so that the war's city 2 can be paired with the marker of id 2.
    world->miniMap = mini;
    mini->LoadCities();
    Enter({{1, 1, 3, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 5, 0}}, 1);
    NationWarCity* city = model->GetNationWarCity(2);
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(city->miniCity(), miniCity);
    const Engine::GameObject* spot = miniCity->spotAnimation.Get();
    const Engine::GameObject* call = miniCity->callAnimation.Get();
    const Engine::GameObject* group = miniCity->groupAnimation.Get();
    ASSERT_TRUE(spot && call && group) << "copied when the city loads its effects";
    EXPECT_FALSE(spot->ActiveSelf() || call->ActiveSelf() || group->ActiveSelf());

    // Setting the status is enough to switch the spot; no UpdateTime call or frame comes between.
    // The calls below differ, as they are checked after UpdateTime.
    City(2).status(CityStatus::War);
    EXPECT_TRUE(spot->ActiveSelf());
    City(2).status(CityStatus::Peace);
    EXPECT_FALSE(spot->ActiveSelf());

    struct CallCase {
        bool call, group;
        bool callShown, groupShown;
    } const calls[] = {{true, false, true, false}, {false, true, false, true}, {false, false, false, false}};
    // The call and the group have markers of their own, switched independently. Each round
    // replaces both objects, so the second must also hide what the first showed, and the last,
    // with both null, must hide everything.
    for (const CallCase& c : calls) {
        City(2).callVO = c.call ? std::make_shared<NationWarCallVO>() : nullptr;
        City(2).groupVO = c.group ? std::make_shared<NationWarCallVO>() : nullptr;
        // The list holds copies of the shared pointers, yet they point to the city's own objects,
        // so the 60 seconds reach them. A null entry is a call that the case leaves out.
        for (const CallPtr& vo : {City(2).callVO, City(2).groupVO})
            if (vo) vo->leftTime.Set(60);
        city->UpdateTime();
        EXPECT_EQ(call->ActiveSelf(), c.callShown) << c.call << c.group;
        EXPECT_EQ(group->ActiveSelf(), c.groupShown) << c.call << c.group;
    }

    unionService.IsOpenNW = false;
    model->boxVOs = {{.cityID = 2, .boxTime = NationWarCountdown(300)}};
    city->LoadBox();
    ASSERT_TRUE(miniCity->Mini_Box);
    EXPECT_TRUE(miniCity->Mini_Box->ActiveSelf());
    // Same city, but with no time left: the box is still listed in the model, and its marker is
    // hidden while the object itself remains.
    model->boxVOs = {{.cityID = 2, .boxTime = NationWarCountdown(0)}};
    city->LoadBox();
    EXPECT_FALSE(miniCity->Mini_Box->ActiveSelf()) << "a box whose time ran out";

    // The owner picks the sprite's name. An owner without a sprite of its own leaves the previous
    // name standing, so the marker keeps its last look and does not turn blank.
    city->LoadCityFlag(Country::Shu);
    EXPECT_EQ(marker->GetComponent<Engine::UISprite>()->spriteName, "ShuSpot");
    city->LoadCityFlag(Country::Barbarian);
    EXPECT_EQ(marker->GetComponent<Engine::UISprite>()->spriteName, "ShuSpot") << "no sprite for that owner";
    world->miniMap = nullptr;
}

TEST_F(NationWarMiniMapTest, OnANotchedScreenThePanelAndItsPictureKeepClearOfTheNotch) {
    struct Case {
        bool notched;
        int shift;
    } const cases[] = {{false, 0}, {true, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notched);
        // The notch check is a replaceable static, set before the minimap starts because the
        // anchors are shifted then. The lambda refers to the loop's case, so it must not outlive
        // the loop; the line after the loop puts the platform's check back.
        NationWarMiniMap::notched = [&c] { return c.notched; };
        Engine::GameObject* object = Engine::GameObject::Create("miniMap", worldObject);
        auto* panel = object->AddComponent<Engine::UISprite>();
        auto* picture = Engine::GameObject::Create("map", object)->AddComponent<Engine::UISprite>();
        for (Engine::UIWidget* widget :
             {static_cast<Engine::UIWidget*>(panel), static_cast<Engine::UIWidget*>(picture)}) {
            // Starting values other than zero show that the shift is added to the anchors and does
            // not overwrite them. With a notch, 5 and -5 become 65 and 55: both sides move the
            // same way, so the width stays as it was.
            widget->leftAnchor.absolute = 5;
            widget->rightAnchor.absolute = -5;
        }
        object->AddComponent<NationWarMiniMap>();
        scene.RunFrames(*clock, 1, 0.1);
        for (const Engine::UIWidget* widget :
             {static_cast<Engine::UIWidget*>(panel), static_cast<Engine::UIWidget*>(picture)}) {
            EXPECT_EQ(widget->leftAnchor.absolute, 5 + c.shift);
            EXPECT_EQ(widget->rightAnchor.absolute, -5 + c.shift);
            EXPECT_EQ(widget->bottomAnchor.absolute, 0) << "only the sides move";
        }
        // Removed at once, so that the next case starts with fresh anchors and no second minimap
        // under the world.
        Engine::Object::DestroyImmediate(object);
    }
    NationWarMiniMap::notched = Core::ScreenManager::IsIPhoneX;
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
