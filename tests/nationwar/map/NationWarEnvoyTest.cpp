// Carts: their legs on the virtual clock, their stops by war, their road pieces and the
// cart-path drawings they are laid from.

#include "NationWarTestKit.h"

#include "battle/view/AvatarSprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteRenderer.h"
#include "nationwar/map/NationWarEnvoy.h"
#include "nationwar/map/NationWarFactory.h"
#include "nationwar/map/NationWarManager.h"
#include "nationwar/map/NationWarRoad.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "ui/text/Localized.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Drives carts from the model's side: a test reports a record, the model makes, moves or removes
// the cart, and the test then steps a virtual clock and reads positions, states and active flags.
// A leg is set to last 100, so walked time reads directly as a percentage of the way. A second
// fixture lays route drawings for two reported carts, and further tests use the shipped window's
// drawings and a picture in the cart's template. Carts are copied from that template, so anything
// added to it has to be there before the first report.
class NationWarEnvoyTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        templates = Engine::GameObject::Create("templates", worldObject);
        Engine::GameObject* cart = Engine::GameObject::Create("envoy", templates);
        Engine::GameObject::Create("pauseEffect", cart);
        // The parent is switched off so that the template cart itself takes no part in the scene.
        templates->SetActive(false);
        model->tables.constant = [](int id) {
            // The 100 is the duration of a leg. Other ids get an empty list, which stands for a
            // missing constant.
            return id == NationWarModel::kEnvoyWalkNormal ? std::vector<int>{0, 0, 100} : std::vector<int>{};
        };
    }
    // The own world entered, with a cart factory whose template walks.
    void EnterWithCarts(const std::vector<CitySpec>& specs) {
        Enter(specs, 1);
        world->creator = worldObject->GetComponent<NationWarFactory>();
        world->creator->envoyTemplate = templates->FindChild("envoy");
    }
    // The returned reference stays on the model's own record, so a test can keep it and see what
    // later reports change. at() throws if the report left no record.
    NationWarEnvoyVO& Report(int pathId, int city, int walked, bool paused, std::vector<int> route) {
        model->UpdateEnvoy(pathId, paused, city, walked, route);
        return model->envoys.at(pathId);
    }
    // Cities 1 to 3 Wei's, 4 Shu's.
    static std::vector<CitySpec> WeiRow() {
        return {{1, 1, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0}, {3, 1, 0, 0, 0, 0, 0}, {4, 2, 0, 1, 0, 0, 0}};
    }
    // The frames that start the carts.
    Engine::Scene scene;
    Engine::GameObject* templates = nullptr;
};

TEST_F(NationWarEnvoyTest, APausedRecordKeepsItsTimeAndARunningOneFollowsTheClock) {
    NationWarEnvoyVO record;
    record.timeToWalk = 100;
    // 20 are already walked at this moment, so five more on the clock read as 25.
    record.timeLeaveCity(20);
    clock->Advance(5);
    EXPECT_DOUBLE_EQ(record.timeLeaveCity(), 25);
    record.isPause = true;
    // A paused record gives back the stored 20 and not the 25 just read, so the time since the
    // last set does not count.
    EXPECT_DOUBLE_EQ(record.timeLeaveCity(), 20);
    clock->Advance(5);
    EXPECT_DOUBLE_EQ(record.timeLeaveCity(), 20);
    record.isPause = false;
    record.timeLeaveCity(150);
    // 150 of 100 would be 1.5; progress is held at 1 so that a late report cannot carry the cart
    // past its city.
    EXPECT_DOUBLE_EQ(record.Progress(), 1.0);
    record.timeToWalk = 0;
    EXPECT_DOUBLE_EQ(record.Progress(), 0.0) << "no walking time: no division";
}

TEST_F(NationWarEnvoyTest, TheCartWalksItsLegAndStandsOnTheNextCityAtTheEnd) {
    EnterWithCarts(WeiRow());
    NationWarEnvoyVO& record = Report(0, 1, 25, false, {1, 2, 3});
    ASSERT_NE(record.envoy, nullptr);
    // This pointer is used across the second report to show that the same cart takes on the next
    // leg.
    NationWarEnvoy* cart = record.envoy;
    // No frame runs in this test, so the cart's start is called by hand.
    cart->InitializeData();
    EXPECT_EQ(cart->state, NationWarEnvoy::EnvoyState::Move);
    EXPECT_EQ(cart->action, "run");
    EXPECT_EQ(cart->movePathSpot.size(), 2u) << "no road pieces: straight between the cities";
    // The cities stand at x 100 and 200, so 25 of 100 gives 125. Fifty more give 175, and another
    // forty make 115 of 100, which stops at 200.
    EXPECT_FLOAT_EQ(cart->GetGameObject()->LocalPosition().x, 125.f);
    clock->Advance(50);
    cart->OnPhysicsStep();
    EXPECT_FLOAT_EQ(cart->GetGameObject()->LocalPosition().x, 175.f);
    clock->Advance(40);
    cart->OnPhysicsStep();
    EXPECT_FLOAT_EQ(cart->GetGameObject()->LocalPosition().x, 200.f) << "p = 1: on the next city";
    // The new leg starts at city 2 with nothing walked, so the cart stays at x 200 and does not
    // jump.
    Report(0, 2, 0, false, {1, 2, 3});
    EXPECT_EQ(cart->nextCity, model->GetNationWarCity(3));
    EXPECT_FLOAT_EQ(cart->GetGameObject()->LocalPosition().x, 200.f);
    // City 3 is the last on the route and has no next city. The cart pointer must not be used
    // after this report.
    Report(0, 3, 0, false, {1, 2, 3});
    EXPECT_EQ(record.envoy, nullptr) << "the route's end removes the cart";
}

TEST_F(NationWarEnvoyTest, AnOrdinaryWarCartStopsWhenEitherEndChangesHandsAUnionCartOnlyAhead) {
    EnterWithCarts(WeiRow());
    // Path 0 walks in the ordinary war, path 8 is a union-war cart; both are Wei's.
    NationWarEnvoyVO& normal = Report(0, 1, 10, false, {1, 2, 3});
    NationWarEnvoyVO& unionCart = Report(8, 1, 10, false, {1, 2, 3});
    ASSERT_NE(normal.envoy, nullptr);
    ASSERT_NE(unionCart.envoy, nullptr);
    normal.envoy->InitializeData();
    unionCart.envoy->InitializeData();
    // City 1 lies behind both carts. The new owner is noticed at the next physics step, not at the
    // assignment.
    City(1).owner = Country::Shu;
    normal.envoy->OnPhysicsStep();
    unionCart.envoy->OnPhysicsStep();
    EXPECT_EQ(normal.envoy->state, NationWarEnvoy::EnvoyState::Pause);
    EXPECT_EQ(unionCart.envoy->state, NationWarEnvoy::EnvoyState::Move) << "the city ahead is still Wei's";
    City(2).owner = Country::Shu;
    unionCart.envoy->OnPhysicsStep();
    EXPECT_EQ(unionCart.envoy->state, NationWarEnvoy::EnvoyState::Pause);
}

TEST_F(NationWarEnvoyTest, ARecordWithoutWalkingTimeOrRouteGetsNoCart) {
    EnterWithCarts(WeiRow());
    EXPECT_EQ(Report(0, 1, 0, false, {}).envoy, nullptr);
    // With no constant the leg has no duration, so even a valid route gives no cart.
    model->tables.constant = [](int) { return std::vector<int>{}; };
    EXPECT_EQ(Report(2, 1, 0, false, {1, 2}).envoy, nullptr);
    EXPECT_EQ(Report(6, 9, 0, false, {1, 2}).envoy, nullptr) << "its city is off the route";
}

TEST_F(NationWarEnvoyTest, RoadPiecesSortByTheirStartOnTheRouteKeepingTies) {
    Engine::GameObject* path = Engine::GameObject::Create("path", worldObject);
    const auto piece = [path](int start, const char* name) {
        auto* road = Engine::GameObject::Create(name, path)->AddComponent<NWCartRoad>();
        road->startId = start;
        return road;
    };
    NWCartRoad* late = piece(3, "late");
    NWCartRoad* tieA = piece(2, "tieA");
    NWCartRoad* early = piece(1, "early");
    NWCartRoad* tieB = piece(2, "tieB");
    NationWarEnvoyVO record;
    // The sort goes by where startId stands in this list, so the route is filled in before the
    // pieces are handed over.
    record.cityList = {1, 2, 3};
    record.cartRoad({late, tieA, early, tieB});
    // The starts come in as 3, 2, 1, 2 and leave as 1, 2, 2, 3. tieA stays ahead of tieB because
    // it was handed in first.
    EXPECT_EQ(record.cartRoad(), (std::vector<NWCartRoad*>{early, tieA, tieB, late}));
}

TEST_F(NationWarEnvoyTest, TheLegFollowsItsRoadSpotsAndHidesThosePassed) {
    EnterWithCarts(WeiRow());
    Engine::GameObject* drawing = Engine::GameObject::Create("drawing", mapObject);
    auto* road = Engine::GameObject::Create("piece", drawing)->AddComponent<NWCartRoad>();
    road->startId = 1;
    road->endId = 2;
    for (const float x : {120.f, 140.f, 180.f})
        Engine::GameObject::Create("spot", road->GetGameObject())->SetLocalPosition({x, 30, 0});
    // The drawing is registered before the report so that the record can take its pieces from it.
    model->activePaths[Country::Wei] = drawing;
    NationWarEnvoyVO& record = Report(0, 1, 60, false, {1, 2});
    ASSERT_EQ(record.cartRoad().size(), 1u);
    record.envoy->InitializeData();
    // The two cities and the three spots between them: x 100, 120, 140, 180 and 200.
    ASSERT_EQ(record.envoy->movePathSpot.size(), 5u);
    // p 0.6 over four steps: 2.4, between the second and third spot.
    EXPECT_FLOAT_EQ(record.envoy->GetGameObject()->LocalPosition().x, 140.f + 0.4f * 40.f);
    // The cart is at x 156, so the spots at 120 and 140 are behind it and the one at 180 is still
    // ahead.
    EXPECT_FALSE(road->Spots()[0]->ActiveSelf());
    EXPECT_FALSE(road->Spots()[1]->ActiveSelf());
    EXPECT_TRUE(road->Spots()[2]->ActiveSelf());
}

// Two holders with three drawings each, and two road variants in each drawing. Path 0 ends up on
// Wei's drawing with Road0, path 3 on Shu's with Road1.
class NWCartPathDataTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        layer = Engine::GameObject::Create("cartPaths", mapObject)->AddComponent<NWCartPathData>();
        for (const char* holder : {"normalPaths", "allyPaths"}) {
            Engine::GameObject* list = Engine::GameObject::Create(holder, layer->GetGameObject());
            for (int i = 0; i < 3; ++i) {
                Engine::GameObject* drawing =
                    Engine::GameObject::Create(std::string(holder) + std::to_string(i), list);
                Engine::GameObject::Create("Road0", drawing);
                Engine::GameObject::Create("Road1", drawing);
            }
        }
        // Both carts are reported before any test calls SetModel, because that call lays the
        // drawings for the carts already known.
        model->UpdateEnvoy(0, false, 1, 0, {1, 2});
        model->UpdateEnvoy(3, false, 5, 0, {5, 6});
    }
    std::string Laid(Country country) const {
        const auto it = model->activePaths.find(country);
        return it == model->activePaths.end() ? "" : it->second->Name();
    }
    // Throws for a country with no drawing laid, unlike Laid, so it suits only countries that have
    // one.
    bool Shows(Country country, const char* road) const {
        return model->activePaths.at(country)->FindChild(road)->ActiveSelf();
    }
    NWCartPathData* layer = nullptr;
};

TEST_F(NWCartPathDataTest, TheOrdinaryWarLaysOneDrawingPerCartShowingItsVariant) {
    layer->SetModel(model);
    EXPECT_EQ(Laid(Country::Wei), "normalPaths0");
    EXPECT_EQ(Laid(Country::Shu), "normalPaths1");
    EXPECT_TRUE(Shows(Country::Wei, "Road0"));
    EXPECT_FALSE(Shows(Country::Wei, "Road1"));
    EXPECT_TRUE(Shows(Country::Shu, "Road1"));
    EXPECT_FALSE(Shows(Country::Shu, "Road0"));
}

TEST_F(NWCartPathDataTest, TheUnionWarLaysTheTargetsDrawingForEveryCartAndLayingAgainStartsOver) {
    model->IsOpenNW = false;
    // The war's kind and its target are set before SetModel, since the drawing is chosen there.
    // Target 2 picks index 2 in the ally holder.
    unionService.nationWarStatus().targetCountry(2);
    layer->SetModel(model);
    EXPECT_EQ(Laid(Country::Wei), "allyPaths2");
    EXPECT_EQ(Laid(Country::Shu), "allyPaths2");
    model->envoys.erase(3);
    // With cart 3 gone only Wei's entry may remain, which shows that the old entries are dropped
    // and not added to.
    layer->PreparePaths();
    EXPECT_EQ(model->activePaths.size(), 1u);
}

// The road's name is read from the text table when the map's drawings are made, and the
// drawing laid for a cart keeps it.
TEST_F(NationWarFixture, TheShippedRouteDrawingsCarryTheRoadsNameIntoTheLaidCopy) {
    // The table is filled before the build, or the drawings would be made without the name.
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "temp3;Route\n");
    RegisterNationWarTemplateComponents();
    std::string error;
    Engine::GameObject* built =
        UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("NationWar"), &error);
    ASSERT_NE(built, nullptr) << error;
    Engine::GameObject* shipped = built->FindChild("world/mapTemplate/cartPaths");
    ASSERT_NE(shipped, nullptr);
    Engine::GameObject* copy = Engine::Object::Instantiate(*shipped, mapObject);
    // The built window goes at once, so everything checked below has to live in the copy alone.
    Engine::Object::DestroyImmediate(built);
    auto* layer = copy->GetComponent<NWCartPathData>();
    ASSERT_NE(layer, nullptr);
    model->UpdateEnvoy(0, false, 1, 0, {1, 2});
    model->UpdateEnvoy(3, false, 5, 0, {5, 6});
    layer->SetModel(model);
    for (const Country country : {Country::Wei, Country::Shu}) {
        // An assertion, since at() below would throw for a missing country.
        ASSERT_TRUE(model->activePaths.count(country));
        const auto* tool = model->activePaths.at(country)->GetComponent<NWCopyLineTool>();
        ASSERT_NE(tool, nullptr) << "every route drawing keeps its line tool";
        EXPECT_EQ(tool->roadName, "Route");
        EXPECT_EQ(tool->bz, nullptr);
    }
}

// The cart is drawn by its picture, which takes the cart's depth when the cart starts,
// whatever order its template gave it.
TEST_F(NationWarEnvoyTest, TheCartsPictureDrawsAtTheCartsDepth) {
    Engine::GameObject* avatar = Engine::GameObject::Create("avatar", templates->FindChild("envoy"));
    // The picture starts with order 30, which the cart's start has to replace.
    Battle::AvatarSprite::MakeFigure(*avatar, 30);
    EnterWithCarts(WeiRow());
    NationWarEnvoyVO& record = Report(0, 1, 25, false, {1, 2, 3});
    ASSERT_NE(record.envoy, nullptr);
    // Here a real frame starts the cart, not a direct call to InitializeData.
    scene.RunFrames(*clock, 1, 0.01);
    ASSERT_NE(record.envoy, nullptr);
    const auto* frames =
        record.envoy->GetGameObject()->GetComponentAt<Engine::SpriteRenderer>("avatar/sprite");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->sortingOrder, NationWarEnvoy::avatarDepth);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
