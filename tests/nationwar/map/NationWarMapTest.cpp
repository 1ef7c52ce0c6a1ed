// The map's cell window, its follow border and glide after the own unit, a drag of the map
// with the minimap viewport after it, and the marching units hidden off screen.

#include "NationWarTestKit.h"
#include "engine/ui/UILabel.h"

#include "nationwar/map/DragMessage.h"
#include "nationwar/map/MapCell.h"
#include "nationwar/map/NationWarCityEffect.h"
#include "nationwar/map/NationWarDragObject.h"
#include "nationwar/map/NationWarMap.h"
#include "nationwar/map/NationWarMiniCity.h"
#include "nationwar/map/NationWarMiniMap.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPlayer.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// One row of the cell window table: the offsets of the map and of its container, and the first and
// last column and row expected, both ends included.
struct WindowCase {
    Engine::Vector3 map, container;
    NationWarMap::CellWindow expected;
};

TEST(NationWarMapCells, TheWindowCoversTheOverlappedCellsWidenedByOne) {
    // Cells are 256 wide. With no offset a 1280 x 720 window spans x -640 to 640, columns -3 to 2,
    // and y -360 to 360, rows -2 to 1; one more on each side gives -4 to 3 and -3 to 2. Moving the
    // map by -1000, -600 shows x 360 to 1640 and y 240 to 960: columns 1 to 6 and rows 0 to 3,
    // widened to 0 to 7 and -1 to 4.
    const WindowCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {-4, 3, -3, 2}},
        // A move of less than a cell that crosses no cell edge: the same cells.
        {{-100, 0, 0}, {0, 0, 0}, {-4, 3, -3, 2}},
        {{-1000, -600, 0}, {0, 0, 0}, {0, 7, -1, 4}},
        {{0, 0, 0}, {-640, -360, 0}, {-1, 6, -1, 3}},
    };
    for (const WindowCase& c : cases) {
        // The container's offset counts like the map's own. With -640, -360 the window starts at
        // 0, 0 and ends at 1280, 720; x 1280 lies exactly on an edge and counts as column 5, so
        // the widened last column is 6.
        const NationWarMap::CellWindow got = NationWarMap::VisibleCells(1280, 720, c.map, c.container);
        EXPECT_EQ(got.imin, c.expected.imin) << c.map.x;
        EXPECT_EQ(got.imax, c.expected.imax) << c.map.x;
        EXPECT_EQ(got.jmin, c.expected.jmin) << c.map.y;
        EXPECT_EQ(got.jmax, c.expected.jmax) << c.map.y;
    }
}

// Adds to the common fixture a grid of six by four map cells and a minimap with its viewport
// rectangle, and then enters the world. Tests place the map object by hand and call Step,
// MapEnableManager or the master's camera methods, so no frames are needed. The map's position is
// the negative of the point at the centre of the window: to centre x 100 the map stands at -100.
class NationWarMapTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        cells = Engine::GameObject::Create("cells", mapObject);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 4; ++j) {
                Engine::GameObject* cell =
                    Engine::GameObject::Create("Cell" + std::to_string(i) + std::to_string(j), cells);
                // A cell's position is its centre: column 2, row 1 lies at 640, 384. Dividing by
                // 256 and cutting the fraction gives the indices back, which the origin test
                // relies on.
                cell->SetLocalPosition({256.f * float(i) + 128, 256.f * float(j) + 128, 0});
                cell->AddComponent<MapCell>()->cellName = "pic";
            }
        miniObject = Engine::GameObject::Create("mini", worldObject);
        mini = miniObject->AddComponent<NationWarMiniMap>();
        mini->Rectangle = Engine::GameObject::Create("Rectangle", miniObject);
        // Set before Enter, so the minimap is already in place when the world is entered.
        world->miniMap = mini;
        Enter({{1, 1, 3, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 5, 0}}, 1);
        // Read only after Enter. The tests that start with an assertion on it stop there if the
        // world has no map view.
        map = world->mapView;
    }
    // A marching lord whose figure holds the three parts the culling switches, beyond the
    // cells the window keeps.
    NationWarPlayer* MarchingLord(std::uint32_t lord, bool champion = false) {
        auto record = std::make_shared<NationWarPlayerVO>();
        record->comPlayer = std::make_shared<CommonUI::CommonPlayer>();
        record->comPlayer->lord(lord);
        record->isChampions = champion;
        auto unit = std::make_shared<NationWarPlayer>();
        unit->playerVO = record;
        unit->figure = Engine::GameObject::Create("lord" + std::to_string(lord), mapObject);
        for (const char* part : {"avatar", "flag"}) Engine::GameObject::Create(part, unit->figure);
        Engine::GameObject::Create("name", unit->figure)->AddComponent<Engine::UILabel>();
        // With the map at 0 the widened window ends at column 3, so at x 1024. A figure at 1100
        // starts outside it.
        unit->figure->SetLocalPosition({1100, 0, 0});
        model->movePlayers.push_back(unit);
        // The list in the model owns the unit; the returned pointer is good only while the unit
        // stays in it.
        return unit.get();
    }
    static bool Shown(const NationWarPlayer* unit, const char* part) {
        return unit->figure->FindChild(part)->ActiveSelf();
    }
    // Counts only the cells' own switches, so the count still works while the map object above
    // them is inactive.
    int ActiveCells() const {
        int count = 0;
        for (Engine::GameObject* cell : cells->Children()) count += cell->ActiveSelf() ? 1 : 0;
        return count;
    }
    Engine::GameObject* cells = nullptr;
    Engine::GameObject* miniObject = nullptr;
    NationWarMiniMap* mini = nullptr;
    NationWarMap* map = nullptr;
};

TEST_F(NationWarMapTest, AtTheOriginTheGridKeepsCellsFromZeroUp) {
    ASSERT_NE(map, nullptr);
    mapObject->SetLocalPosition({0, 0, 0});
    map->MapEnableManager();
    for (Engine::GameObject* cell : cells->Children()) {
        const int i = int(cell->LocalPosition().x / 256), j = int(cell->LocalPosition().y / 256);
        // The window is columns -4 to 3 and rows -3 to 2, but the grid starts at 0. Columns 0 to 3
        // and rows 0 to 2 remain: 12 of the 24 cells.
        EXPECT_EQ(cell->ActiveSelf(), i <= 3 && j <= 2) << cell->Name();
    }
    EXPECT_EQ(ActiveCells(), 12);
}

TEST_F(NationWarMapTest, OnADeviceThatLimitsMemoryTheCellsLoadOnlyWhileTheMapShows) {
    ASSERT_NE(map, nullptr);
    mapObject->SetLocalPosition({0, 0, 0});
    map->MapEnableManager();
    bool limited = false;
    // The hook reads the local at each call, so the test can switch the device's kind halfway
    // without setting the port again.
    ports.limitMemory = [&limited] { return limited; };
    mapObject->SetActive(false);
    mapObject->SetActive(true);
    EXPECT_EQ(ActiveCells(), 12) << "a device with room keeps the cells as they were";
    limited = true;
    // Hiding the map is what lets the cells go on a limited device. The count falls to 0 here and
    // comes back when the map is shown.
    mapObject->SetActive(false);
    EXPECT_EQ(ActiveCells(), 0);
    mapObject->SetActive(true);
    EXPECT_EQ(ActiveCells(), 12) << "shown again, the window's cells load back";
    // The map asks again when the fixture disables it, after `limited` is gone.
    ports.limitMemory = [] { return false; };
}

TEST_F(NationWarMapTest, TheMapGlidesToTheOwnUnitThenComputesItsBorder) {
    world->moveMap = true;
    mapObject->SetLocalPosition({0, 0, 0});
    // Limits this wide keep clamping out of the test, so the positions below come from the glide
    // alone.
    master->mapBorder = {-2000, 2000, -2000, 2000};
    // Before any border all four values are 0: city 1 at x 100 lies outside it.
    map->Step(0.5f);
    EXPECT_TRUE(world->isOutOfScreen);
    EXPECT_FLOAT_EQ(mapObject->LocalPosition().x, -50.f) << "half way in half a second's step";
    // While the map is still gliding the follow border is left as it was, at 0.
    EXPECT_EQ(map->maxX, 0.f);
    // The goal is -100, so the map is 0.05 short of it. This step is near enough to end the glide
    // and make the border instead.
    mapObject->SetLocalPosition({-100.05f, 0, 0});
    map->Step(0.5f);
    EXPECT_FLOAT_EQ(mapObject->LocalPosition().x, -100.05f) << "within 0.1: the border, not a move";
    EXPECT_EQ(map->cityID, 1);
    // The border is the part of the map the window shows, less the unit's margins.
    EXPECT_FLOAT_EQ(map->minX, 100.05f - 640 + 64);
    EXPECT_FLOAT_EQ(map->maxX, 100.05f + 640 - 64);
    EXPECT_FLOAT_EQ(map->maxY, 360 - 128);
    // The flag is renewed by the step after the one that made the border: city 1 at x 100 now lies
    // between -475.95 and 676.05.
    map->Step(0.5f);
    EXPECT_FALSE(world->isOutOfScreen) << "inside its new border";
}

TEST_F(NationWarMapTest, TheMapFollowsTheMarchingFigureNotTheCityItLeft) {
    world->moveMap = true;
    mapObject->SetLocalPosition({0, 0, 0});
    master->mapBorder = {-2000, 2000, -2000, 2000};
    Engine::GameObject* figure = Engine::GameObject::Create("self", mapObject);
    // The figure at 900 is far from city 1 at 100, so the two goals cannot be confused: half a
    // step to the figure is -450, to the city it would be -50.
    figure->SetLocalPosition({900, 0, 0});
    model->selfPlayer->figure = figure;
    map->Step(0.5f);
    EXPECT_FLOAT_EQ(mapObject->LocalPosition().x, -450.f) << "half way to the figure, far past its city";
    mapObject->SetLocalPosition({-900.05f, 0, 0});
    map->Step(0.5f);
    EXPECT_FLOAT_EQ(map->minX, 900.05f - 640 + 64) << "centred on the figure, the border is made there";
    // The figure belongs to this test, so it is taken off the unit before the fixture clears up.
    model->selfPlayer->figure = nullptr;
}

TEST_F(NationWarMapTest, TheCameraCentresOnACityOrTheOwnUnitInTheBorderAndTheRectangleFollowsACity) {
    // Map and panel are in the ratio 10 to 1 on both axes, so a map offset of -200 puts the
    // rectangle at 20. City 6 would need more than the limit of -350 allows; the map stops there
    // and the rectangle at 35.
    map->mapWidth = 2400;
    map->mapHeight = 1760;
    mini->panelWidth = 240;
    mini->panelHeight = 176;
    mini->rectangleWidth = 40;
    mini->rectangleHeight = 30;
    master->mapBorder = {-350, 2000, -10, 10};
    struct Case {
        int city;
        float mapX, rectangleX;
    } const cases[] = {
        {2, -200, 20},
        // Beyond the border the map stops at it, and the rectangle shows where it stopped.
        {6, -350, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        // Put back to 0 so that each row shows its own move.
        mini->Rectangle->SetLocalPosition({0, 0, 0});
        master->PointToCity(*world->FindCity(c.city));
        EXPECT_FLOAT_EQ(mapObject->LocalPosition().x, c.mapX);
        EXPECT_FLOAT_EQ(mini->Rectangle->LocalPosition().x, c.rectangleX);
    }
    // The rectangle's centre may go as far as half the panel less half the rectangle: 120 - 100 =
    // 20. With the earlier width of 40 the limit was 100 and did not show.
    mini->rectangleWidth = 200;
    master->PointToCity(*world->FindCity(3));
    EXPECT_FLOAT_EQ(mini->Rectangle->LocalPosition().x, 20.f) << "kept in the minimap's area";
    world->dragLayer = Engine::GameObject::Create("dragLayer", worldObject);
    world->dragLayer->AddComponent<DragMessage>();
    Engine::GameObject* figure = Engine::GameObject::Create("self", mapObject);
    figure->SetLocalPosition({250, 5, 0});
    model->selfPlayer->figure = figure;
    // Centring on the own unit counts as a drag. The map moves at once, but the rectangle waits
    // for FollowDrag, whereas PointToCity moved both in one call.
    master->SelfPlayerInCameraCenter();
    EXPECT_FLOAT_EQ(mapObject->LocalPosition().x, -250.f) << "the figure, not its city";
    EXPECT_FLOAT_EQ(mapObject->LocalPosition().y, -5.f);
    EXPECT_TRUE(map->isDrag());
    map->FollowDrag();
    EXPECT_FLOAT_EQ(mini->Rectangle->LocalPosition().x, 20.f) << "the rectangle follows, kept in its area";
    // The same position with a narrow rectangle: 250 / 10 = 25 is now below the limit of 100 and
    // is taken as it is.
    mini->rectangleWidth = 40;
    master->SelfPlayerInCameraCenter();
    map->FollowDrag();
    EXPECT_FLOAT_EQ(mini->Rectangle->LocalPosition().x, 25.f);
    // Centring on 900 would need -900; the limit of -350 holds for the own unit as it does for
    // cities.
    figure->SetLocalPosition({900, 0, 0});
    master->SelfPlayerInCameraCenter();
    EXPECT_FLOAT_EQ(mapObject->LocalPosition().x, -350.f);
    model->selfPlayer->figure = nullptr;
}

TEST_F(NationWarMapTest, ADragOnTheLayerMovesTheMapInItsLimitsAndTheMinimapRectangleOnceClamped) {
    map->mapWidth = 2400;
    map->mapHeight = 1760;
    mini->panelWidth = 240;
    mini->panelHeight = 176;
    // The limits are lowest and highest x, then lowest and highest y. The drag below passes the y
    // limit but not the x limit, so each axis is seen to be clamped by itself.
    master->mapBorder = {-1500, 1500, -200, 200};
    world->dragLayer = Engine::GameObject::Create("dragLayer", worldObject);
    world->dragLayer->AddComponent<DragMessage>();
    world->dragLayer->AddComponent<NationWarDragObject>()->target = mapObject;
    mapObject->SetLocalPosition({0, 0, 0});
    world->moveMap = true;
    // Sent by name, as the UI would, so it reaches the drag components on the layer. The drag
    // object moves its target, the map, and the map learns that a drag took place.
    world->dragLayer->SendMessage("OnDrag", Engine::Vector2{-1200, -500});
    EXPECT_FLOAT_EQ(mapObject->LocalPosition().x, -1200.f);
    EXPECT_FLOAT_EQ(mapObject->LocalPosition().y, -200.f) << "kept at the lowest y of the limits";
    EXPECT_FALSE(world->moveMap) << "a drag stops the map following the own unit";
    EXPECT_TRUE(map->isDrag());
    map->FollowDrag();
    // 1200 x 0.1 = 120 lies beyond the half panel less half the rectangle (1280 x 240 /
    // 3840 = 80 wide): 80.
    EXPECT_FLOAT_EQ(mini->Rectangle->LocalPosition().x, 80.f);
    // Following a drag uses it up; without a new one the next call leaves the rectangle where it
    // is.
    EXPECT_FALSE(map->isDrag());
    auto* onCity = mapObject->FindChild("City3")->AddComponent<NationWarDragObject>();
    onCity->target = mapObject;
    // Switched on again, so that the drag on a city has to switch the following off by itself.
    world->moveMap = true;
    onCity->Drag({100, 0});
    EXPECT_FLOAT_EQ(mapObject->LocalPosition().x, -1100.f)
        << "a drag that starts on a city moves the map too";
    EXPECT_FALSE(world->moveMap);
    EXPECT_TRUE(map->isDrag());
    map->FollowDrag();
    // Moved away by hand. If FollowDrag still worked without a drag, the rectangle would jump
    // back.
    mini->Rectangle->SetLocalPosition({0, 0, 0});
    map->FollowDrag();
    EXPECT_FLOAT_EQ(mini->Rectangle->LocalPosition().x, 0.f) << "no drag since: left alone";
    // The plain conversion is the ratio alone: y 50 / 10 = 5.
    EXPECT_FLOAT_EQ(map->MapToMiniMap({100, 50, 7}, false).y, 5.f);
}

TEST_F(NationWarMapTest, UnitsOffScreenHideTheirFigureAndShowItBackOnScreenWithOnlyTheKingsName) {
    // Following is off, so the map stays where the test puts it and only the figures or the map's
    // set position decide what is in view.
    world->moveMap = false;
    mapObject->SetLocalPosition({0, 0, 0});
    NationWarPlayer* king = MarchingLord(32);
    NationWarPlayer* soldier = MarchingLord(30);
    map->MapEnableManager();
    for (const NationWarPlayer* unit : {king, soldier}) {
        EXPECT_FALSE(unit->isVisible);
        for (const char* part : {"avatar", "flag", "name"}) EXPECT_FALSE(Shown(unit, part)) << part;
    }
    // They walk into the window while the map stands still.
    king->figure->SetLocalPosition({900, 0, 0});
    // Being on screen means being in the widened cell window, not in the bare 1280 x 720. At 0
    // that window spans x -1024 to 1024 and y -768 to 768, so 900 and -1000, 700 are both inside
    // although the screen's edge is at 640 and 360.
    soldier->figure->SetLocalPosition({-1000, 700, 0});
    map->Step(0.02f);
    for (const NationWarPlayer* unit : {king, soldier}) {
        EXPECT_TRUE(unit->isVisible);
        EXPECT_TRUE(Shown(unit, "avatar"));
        EXPECT_TRUE(Shown(unit, "flag"));
    }
    EXPECT_TRUE(Shown(king, "name"));
    EXPECT_FALSE(Shown(soldier, "name")) << "only the king's name shows";
    // The map moves away from the soldier: only he goes.
    mapObject->SetLocalPosition({-600, 0, 0});
    // With the map at -600 the window covers columns -2 to 5, x -512 to 1536. The king at 900
    // stays, the soldier at -1000 falls out.
    map->Step(0.02f);
    EXPECT_TRUE(king->isVisible);
    EXPECT_FALSE(soldier->isVisible);
    EXPECT_FALSE(Shown(soldier, "avatar"));
}

TEST_F(NationWarMapTest, WhileTheThousandPeopleWarIsOpenAChampionsNameComesBackOnScreenAndTheKingsDoesNot) {
    world->moveMap = false;
    mapObject->SetLocalPosition({0, 0, 0});
    // The open war changes whose name is shown. Avatar and flag are not part of that rule, so only
    // the names are checked here.
    unionService.thpStage = ThousPeopleStage::Open;
    NationWarPlayer* champion = MarchingLord(30, true);
    NationWarPlayer* king = MarchingLord(32);
    map->MapEnableManager();
    champion->figure->SetLocalPosition({900, 0, 0});
    king->figure->SetLocalPosition({800, 0, 0});
    // Both figures are back in the window, so a name still hidden is hidden by the rule and not by
    // the culling.
    map->Step(0.02f);
    EXPECT_TRUE(Shown(champion, "name"));
    EXPECT_FALSE(Shown(king, "name"));
}

TEST_F(NationWarMapTest, ATaskCityShowsTheDefenceMarkOnOwnGroundAndTheAttackMarkElsewhere) {
    map->taskAttackTemplate = Engine::GameObject::Create("taskAttack", worldObject);
    map->taskDefenseTemplate = Engine::GameObject::Create("taskDefense", worldObject);
    // One position at index 0, the effect index that the loop below gives to the cities.
    model->taskDefenseShowPosition = {{5, 6, 0}};
    for (NationWarCity* city : world->cities) {
        city->EffectIndex = 0;
        city->effect =
            Engine::GameObject::Create("fx", city->GetGameObject())->AddComponent<NationWarCityEffect>();
    }
    City(1).defaultOwner = Country::Wei; // the own country
    City(2).defaultOwner = Country::Neutral;
    // Relies on the cities being listed by id from 1. The mark is looked up by its template's name
    // and is null as long as none was made.
    const auto mark = [this](int id, const char* name) {
        return world->cities[std::size_t(id - 1)]->effect->GetGameObject()->FindChild(name);
    };
    master->ShowTaskOnCity(1, true);
    master->ShowTaskOnCity(2, true);
    ASSERT_NE(mark(1, "taskDefense"), nullptr);
    EXPECT_TRUE(mark(1, "taskDefense")->ActiveSelf());
    EXPECT_EQ(mark(1, "taskDefense")->LocalPosition(), (Engine::Vector3{5, 6, 0})) << "by the effect index";
    EXPECT_EQ(mark(1, "taskAttack"), nullptr);
    ASSERT_NE(mark(2, "taskAttack"), nullptr);
    EXPECT_TRUE(mark(2, "taskAttack")->ActiveSelf());
    // Switching the mark off hides it and keeps the object, so it can still be found and read.
    master->ShowTaskOnCity(1, false);
    EXPECT_FALSE(mark(1, "taskDefense")->ActiveSelf());
    // Made before the call, so that it catches the line. An unknown id is logged once and nothing
    // else happens.
    Core::Testing::NetLog log;
    master->ShowTaskOnCity(99, true);
    EXPECT_EQ(log.Count("city is null and its id is:99"), 1);
}

TEST_F(NationWarMapTest, ABoundCitysMinimapCartMarkerFollowsTheEnvoysCityChanges) {
    Engine::GameObject::Create("Mini_Cart", miniObject);
    auto* mini2 = Engine::GameObject::Create("mini2", miniObject)->AddComponent<NationWarMiniCity>();
    mini2->id = 2;
    // The minimap finds its cities by id in this table; the entry ties the marker to city 2.
    mini->cities[2] = mini2;
    model->UpdateEnvoy(1, false, 2, 0, {2, 1});
    ASSERT_TRUE(mini2->Mini_Cart) << "the envoy that left city 2 shows the cart there";
    EXPECT_TRUE(mini2->Mini_Cart->ActiveSelf());
    // The envoy's departure city is now 1, so the marker at city 2 must go out without a call on
    // the minimap itself.
    model->UpdateEnvoy(1, false, 1, 0, {1, 2});
    EXPECT_FALSE(mini2->Mini_Cart->ActiveSelf()) << "the envoy moved on to leave city 1";
    // Destroyed at once, not at the end of a frame, so the next envoy update already meets a city
    // without its object. The update has to pass without touching the marker.
    Engine::Object::DestroyImmediate(City(2).city->GetGameObject());
    model->UpdateEnvoy(1, false, 2, 0, {2, 1});
    EXPECT_FALSE(mini2->Mini_Cart->ActiveSelf()) << "a destroyed city follows nothing";
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
