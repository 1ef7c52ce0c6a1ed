// The own unit's march in lock step with the server: the move and arrive requests along
// a searched path, the move replies, choices made while waiting or walking, a city at war
// on the way, the road markers of a step and their depth, the mini map's mark of the own
// unit, a road deleted, the flag's direction sectors and its turn on a jump, the country's
// flag sheet, other lords' replayed paths, the jumps of a dead unit and a death cool-down
// handed over at a frame.

#include "NationWarTestKit.h"
#include "core/TimeManager.h"
#include "engine/render/AtlasFile.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarFactory.h"
#include "nationwar/map/NationWarMap.h"
#include "nationwar/map/NationWarMiniMap.h"
#include "nationwar/map/NationWarPlayer.h"
#include "nationwar/map/NationWarRoad.h"
#include "nationwar/map/NationwarFlag.h"
#include "proto/C_NationWar_ArriveCity_0x812.h"
#include "proto/C_NationWar_Move_0x813.h"
#include "proto/Codec.h"
#include "proto/S_NationWar_ArriveCity_0x812.h"
#include "proto/S_NationWar_Move_0x813.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Plays the server for the own unit's march. A choice of city goes out through the world's signal,
// the unit asks for one step at a time, and the test answers with Reply or Arrived before Walk
// carries it through the step's markers. Requests then shows all that was asked so far, in order.
// The unit has no figure unless a test gives it one, which lets it march without any time passing.
class NationWarMarchTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        // Six Wei cities in a row, the own unit in city 1.
        Enter({{1, 1, 1, 0, 0, 0, 0},
               {2, 1, 0, 0, 0, 0, 0},
               {3, 1, 0, 0, 0, 0, 0},
               {4, 1, 0, 0, 0, 0, 0},
               {5, 1, 0, 0, 0, 0, 0},
               {6, 1, 0, 0, 0, 0, 0}});
        // The model owns the unit; this is only a shortcut to it.
        self = model->selfPlayer.get();
    }
    // Each reply follows the send of the request it answers.
    void Sent() {
        // The sender's list is never cleared here, so frames confirmed earlier are confirmed again
        // with each reply.
        for (const auto& frame : sender.frames) packets.OnSendOK(frame.id, frame.opcode, frame.generation);
    }
    // Takes the whole way of a real answer: confirm the send, hand the decoded message to the
    // packet layer as coming from the main socket, then update so that the handlers run. When
    // Reply returns, the unit has already reacted.
    void Reply(MoveResult result, int cityId) {
        Sent();
        PB::S_NationWar_Move_0x813 reply;
        reply.result = static_cast<std::uint32_t>(result);
        reply.cityId = static_cast<std::uint32_t>(cityId);
        packets.Handle(
            Core::SocketId::Main,
            Core::NetObject{std::make_shared<PB::S_NationWar_Move_0x813>(std::move(reply)), nullptr});
        packets.Update();
    }
    // The same way for the answer to an arrival, with result 0. The city's window, if it has one
    // to open, opens in the update.
    void Arrived(int cityId) {
        Sent();
        PB::S_NationWar_ArriveCity_0x812 reply;
        reply.result = 0;
        reply.cityId = static_cast<std::uint32_t>(cityId);
        packets.Handle(
            Core::SocketId::Main,
            Core::NetObject{std::make_shared<PB::S_NationWar_ArriveCity_0x812>(std::move(reply)), nullptr});
        packets.Update();
    }
    // The requests sent so far: +city for a move, -city for an arrival.
    std::vector<int> Requests() {
        // Sends what is still queued; without it the newest request would be missing from the
        // list.
        packets.Update();
        // Covers the whole test, so expected lists grow: {2}, then {2, 3}, then {2, 3, -3}.
        std::vector<int> out;
        for (const auto& frame : sender.frames) {
            if (frame.opcode == 0x813)
                out.push_back(int(PB::DecodeAs<PB::C_NationWar_Move_0x813>(frame.body)->cityId));
            if (frame.opcode == 0x812)
                out.push_back(-int(PB::DecodeAs<PB::C_NationWar_ArriveCity_0x812>(frame.body)->cityId));
        }
        return out;
    }
    // Walks until the unit stops walking (a figure-less unit reaches a marker per step).
    void Walk() {
        // The limit of 20 steps makes a march that does not end fail on an expectation instead of
        // hanging the run.
        for (int step = 0; step < 20 && self->state == NationWarPlayer::playerState::Move; ++step)
            self->Moving();
    }
    NationWarCity* CityAt(int id) { return world->FindCity(id); }
    NationWarPlayer* self = nullptr;
};

TEST_F(NationWarMarchTest, TheMarchAsksForEveryStepAndArrivesAtTheTarget) {
    // City 3 is two steps away. Only the first, to city 2, is asked for now; the second waits
    // until that step has been walked.
    world->signals.onMoveToCity(CityAt(3));
    EXPECT_EQ(self->state, NationWarPlayer::playerState::WaitForMoveResponse);
    EXPECT_EQ(Requests(), (std::vector<int>{2}));
    // Unlike a choice made during a walk, one made while a request is open is dropped and not kept
    // for later.
    world->signals.onMoveToCity(CityAt(5));
    EXPECT_EQ(self->targetCity, CityAt(3)) << "a choice while a request waits is ignored";
    Reply(MoveResult::Success, 2);
    EXPECT_EQ(self->currCity, CityAt(2)) << "the city changes before the walk";
    EXPECT_EQ(self->state, NationWarPlayer::playerState::Move);
    EXPECT_TRUE(world->moveMap);
    // Reaching city 2 sends the request for the next step, so Walk ends with the unit waiting
    // again.
    Walk();
    EXPECT_EQ(Requests(), (std::vector<int>{2, 3}));
    Reply(MoveResult::Success, 3);
    Walk();
    EXPECT_EQ(Requests(), (std::vector<int>{2, 3, -3})) << "the target ends the march with an arrival";
    EXPECT_FALSE(world->moveMap);
    EXPECT_TRUE(self->movePathCity.empty());
}

TEST_F(NationWarMarchTest, AChoiceDuringAWalkIsTakenUpAtTheNextCityWithANewSearch) {
    world->signals.onMoveToCity(CityAt(3));
    Reply(MoveResult::Success, 2);
    // The unit's city is already 2, although it is still walking there. The new path therefore
    // starts at city 2, and its first step leads back to 1.
    world->signals.onMoveToCity(CityAt(1));
    EXPECT_TRUE(self->moveInterrupt);
    EXPECT_TRUE(self->movePathCity.empty()) << "the rest of the old path is forgotten";
    EXPECT_EQ(self->state, NationWarPlayer::playerState::Move) << "the step under way is finished";
    // The interruption is resolved only at the end of the step: the flag falls, the new path is
    // searched and its first request is sent.
    Walk();
    EXPECT_FALSE(self->moveInterrupt);
    EXPECT_EQ(Requests(), (std::vector<int>{2, 1})) << "the new path from city 2 back to city 1";
}

TEST_F(NationWarMarchTest, ACityAtWarOnTheWayEndsTheMarchThere) {
    world->signals.onMoveToCity(CityAt(5));
    Reply(MoveResult::Success, 2);
    // The war breaks out in the next city while the unit walks there.
    City(2).status(CityStatus::War);
    Walk();
    // The path went on to city 5, but the walk ends with an arrival at 2 and no request for 3.
    EXPECT_EQ(Requests(), (std::vector<int>{2, -2}));
    // The battle opens on the server's answer, not at the end of the walk.
    Arrived(2);
    EXPECT_EQ(opened, (std::vector<int>{151})) << "the city at war opens its battle";
    EXPECT_EQ(model->siegeModel->cityVO, model->GetNationWarCityVO(2));
}

TEST_F(NationWarMarchTest, EachMoveReplyLeavesTheUnitWhereTheServerSays) {
    // One row per answer: the state and city the unit is left with, the messages shown, and the
    // status of city 1, where it started.
    struct Case {
        MoveResult result;
        NationWarPlayer::playerState state;
        int city;
        std::vector<int> messages;
        CityStatus fromStatus;
    } const cases[] = {
        {MoveResult::Success, NationWarPlayer::playerState::Move, 2, {}, CityStatus::Peace},
        {MoveResult::isReviving, NationWarPlayer::playerState::Idle, 1, {516}, CityStatus::Peace},
        {MoveResult::Battle, NationWarPlayer::playerState::Idle, 1, {505}, CityStatus::War},
        {MoveResult::CantMove, NationWarPlayer::playerState::Idle, 1, {}, CityStatus::Peace},
        {MoveResult::isOtherCaptial, NationWarPlayer::playerState::Idle, 1, {506}, CityStatus::Peace},
    };
    for (const Case& c : cases) {
        City(1).status(CityStatus::Peace);
        // The jump undoes the row before. After the successful reply the unit is walking, and a
        // new choice would otherwise only interrupt that walk instead of sending a request.
        self->TranslateToCity(CityAt(1));
        // Cleared after the jump, so that only messages from this row's choice and reply are
        // compared.
        messages.clear();
        world->signals.onMoveToCity(CityAt(4));
        Reply(c.result, 2);
        EXPECT_EQ(self->state, c.state) << int(c.result);
        EXPECT_EQ(self->currCity->id, c.city) << int(c.result);
        EXPECT_EQ(messages, c.messages) << int(c.result);
        // A battle reply also changes the record of the city the unit stands in: city 1 goes from
        // peace to war. That is why each row first sets it back to peace.
        EXPECT_EQ(City(1).status(), c.fromStatus) << int(c.result);
        EXPECT_FALSE(self->isFirstMoveRequest);
        if (c.result != MoveResult::Success) {
            // Any answer but success drops the whole plan to city 4, not just its first step.
            EXPECT_TRUE(self->movePathCity.empty()) << int(c.result);
        }
    }
}

TEST_F(NationWarMarchTest, AReplyForAnotherCityIsNotWalked) {
    world->signals.onMoveToCity(CityAt(3));
    // The open request is for city 2, the first step on the way to 3. A success that names city 4
    // must not prepare any markers.
    Reply(MoveResult::Success, 4);
    EXPECT_NE(self->state, NationWarPlayer::playerState::Move);
    EXPECT_TRUE(self->movePathSpot.empty());
}

TEST_F(NationWarMarchTest, AStepWalksTheRoadsMarkersAndTheTargetsStepEndsAtItsArrow) {
    Engine::GameObject* roadObject = Engine::GameObject::Create("road", mapObject);
    for (int i = 0; i < 5; ++i) Engine::GameObject::Create("s" + std::to_string(i), roadObject);
    Engine::GameObject::Create("StartArrow", roadObject);
    Engine::GameObject::Create("EndArrow", roadObject);
    auto* road = roadObject->AddComponent<NationWarRoad>();
    // The road is wired by hand: the arrows are fields of their own, while the five markers are
    // found among its children.
    road->StartArrow = roadObject->FindChild("StartArrow");
    road->EndArrow = roadObject->FindChild("EndArrow");
    struct Case {
        int direction;
        bool target;
        std::vector<std::string> walked;
    } const cases[] = {
        {1, false, {"s0", "s1", "s2", "s3", "s4", "City2"}},
        {0, false, {"s4", "s3", "s2", "s1", "s0", "City2"}},
        {1, true, {"s0", "s1", "s2", "EndArrow", "City2"}},
        {0, true, {"s4", "s3", "s2", "StartArrow", "City2"}},
    };
    // Direction 1 walks the markers in order, 0 walks them backwards. When the step's city is also
    // the target, the last two markers give way to the arrow at that end: s3 and s4 become
    // EndArrow going forward, s1 and s0 become StartArrow going back. The city itself closes the
    // list in each case.
    for (const Case& c : cases) {
        // One planned step: its city, its length, its road and the direction on that road.
        self->movePathCity = {{CityAt(2), 10.f, road, c.direction}};
        self->nextCity = CityAt(2);
        self->targetCity = c.target ? CityAt(2) : CityAt(3);
        ASSERT_TRUE(self->PrepareMoveSpots(2));
        std::vector<std::string> walked;
        for (const Engine::GameObject* spot : self->movePathSpot) walked.push_back(spot->Name());
        EXPECT_EQ(walked, c.walked) << c.direction << c.target;
    }
    // Each successful call takes the step off the plan, so after the last row nothing is left to
    // prepare.
    EXPECT_FALSE(self->PrepareMoveSpots(2)) << "no planned step left";
}

// The mini map's mark follows the own unit's figure up to the city its step ends in.
TEST_F(NationWarMarchTest, TheMiniMapMarksTheOwnUnitInTheCityItsStepEndsIn) {
    Engine::GameObject* miniObject = Engine::GameObject::Create("miniMap", worldObject);
    world->miniMap = miniObject->AddComponent<NationWarMiniMap>();
    world->miniMap->playerLocation = Engine::GameObject::Create("playerLocation", miniObject);
    world->mapView = mapObject->AddComponent<NationWarMap>();
    // World, map view and minimap are joined by hand, since this fixture enters the world without
    // them.
    world->mapView->miniMap = world->miniMap;
    self->figure = Engine::GameObject::Create("figure", mapObject);
    // A marker a step: the step's one marker is the city itself.
    self->moveSmoth = 1.f / NationWarPlayer::kFixedStep;
    // Away from the origin, so that the mark has a place of its own to be moved to.
    CityAt(2)->GetGameObject()->SetLocalPosition({960, 704, 0});
    world->signals.onMoveToCity(CityAt(2));
    Reply(MoveResult::Success, 2);
    Walk();
    // The mark is compared only after the figure is known to stand exactly on the city.
    ASSERT_EQ(self->figure->LocalPosition(), (Engine::Vector3{960, 704, 0}));
    EXPECT_EQ(world->miniMap->playerLocation->LocalPosition(),
              world->mapView->MapToMiniMap({960, 704, 0}, false));
    // Without this line the comparison above would also pass if the conversion gave zero and the
    // mark had never moved.
    EXPECT_NE(world->miniMap->playerLocation->LocalPosition(), Engine::Vector3::Zero());
}

TEST_F(NationWarMarchTest, ARoadsMarkersLieFlatOnTheMapOnceItStarts) {
    Engine::Scene scene;
    Engine::GameObject* roadObject = Engine::GameObject::Create("road");
    Engine::GameObject* spot = Engine::GameObject::Create("s0", roadObject);
    spot->SetLocalPosition({3, 4, 5});
    roadObject->AddComponent<NationWarRoad>();
    // One frame lets the road start, and the start is what flattens its markers: z 5 becomes 0
    // while x and y stay.
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_EQ(spot->LocalPosition(), (Engine::Vector3{3, 4, 0}));
    Engine::Object::DestroyImmediate(roadObject);
}

TEST_F(NationWarMarchTest, ADeletedRoadLeavesBothCitiesNeighbourLists) {
    Engine::GameObject* roadObject = Engine::GameObject::Create("road12", mapObject);
    auto* road = roadObject->AddComponent<NationWarRoad>();
    road->StartCity = 1;
    road->EndCity = 2;
    // Both ends are linked to the road, so both hold an entry that deleting has to remove.
    for (NationWarCity* city : {CityAt(1), CityAt(2)}) city->LinkRoads({road});
    ASSERT_EQ(CityAt(1)->neighbours.front().road, road);
    // Removes the connection at both ends and the road's object at once: the lookup at the end of
    // the test finds nothing without a frame in between.
    road->DeleteRoad();
    EXPECT_TRUE(CityAt(1)->neighbours.empty());
    // City 2 had neighbours 1 and 3. Only the entry that used the road goes.
    ASSERT_EQ(CityAt(2)->neighbours.size(), 1u);
    EXPECT_EQ(CityAt(2)->neighbours.front().city, CityAt(3)) << "city 2 keeps its way to city 3";
    EXPECT_EQ(mapObject->FindChild("road12"), nullptr);
}

TEST_F(NationWarMarchTest, APlannedRoadShowsOnlyWhileOneOfItsCitiesIsOnScreen) {
    // Two planned steps: city 1 to 2 on the first road, 2 to 3 on the second.
    std::vector<NationWarRoad*> roads;
    for (const char* name : {"road12", "road23"}) {
        Engine::GameObject* roadObject = Engine::GameObject::Create(name, mapObject);
        for (int i = 0; i < 3; ++i) Engine::GameObject::Create("s" + std::to_string(i), roadObject);
        roads.push_back(roadObject->AddComponent<NationWarRoad>());
    }
    // A step names only the city it leads to. The first one starts at the unit's own city 1, each
    // later one at the city of the step before.
    self->movePathCity = {{CityAt(2), 10.f, roads[0], 1}, {CityAt(3), 10.f, roads[1], 1}};
    self->targetCity = CityAt(3);
    const auto shown = [](const NationWarRoad* road) {
        return road->GetGameObject()->FindChild("s0")->ActiveSelf();
    };
    // City 2 belongs to both roads, so it alone shows both. Cities 1 and 3 show one road each.
    struct Case {
        bool city1, city2, city3;
        bool road12, road23;
    } const cases[] = {
        {true, false, false, true, false},
        {false, true, false, true, true},
        {false, false, true, false, true},
        {false, false, false, false, false},
    };
    for (const Case& c : cases) {
        CityAt(1)->isVisible = c.city1;
        CityAt(2)->isVisible = c.city2;
        CityAt(3)->isVisible = c.city3;
        // Called by hand after the flags are set. Every row must also switch off what the row
        // before had switched on.
        self->SetMovePathSpotActive();
        EXPECT_EQ(shown(roads[0]), c.road12) << c.city1 << c.city2 << c.city3;
        EXPECT_EQ(shown(roads[1]), c.road23) << c.city1 << c.city2 << c.city3;
    }
}

TEST_F(NationWarMarchTest, EachNeighbourTakesTheRoadBetweenItsTwoCitiesWalkedFromTheStartCity) {
    Engine::GameObject* roadObject = Engine::GameObject::Create("Road_2_3", mapObject);
    auto* road = roadObject->AddComponent<NationWarRoad>();
    road->StartCity = 2;
    road->EndCity = 3;
    for (int id : {2, 3}) CityAt(id)->LinkRoads({road});
    // Gives an empty entry when the cities are not neighbours, so a null road stands for both a
    // missing link and a link without a road.
    const auto towards = [this](int from, int to) {
        for (const NationWarCity::Neighbour& entry : CityAt(from)->neighbours)
            if (entry.city == CityAt(to)) return entry;
        return NationWarCity::Neighbour{};
    };
    EXPECT_EQ(towards(2, 3).road, road);
    // Index 1 means from StartCity to EndCity, the same direction in which a step walks the
    // markers in order. The same road seen from city 3 gets 0.
    EXPECT_EQ(towards(2, 3).roadDirectionIndex, 1) << "from the road's start";
    EXPECT_EQ(towards(3, 2).road, road);
    EXPECT_EQ(towards(3, 2).roadDirectionIndex, 0) << "against the road's markers";
    EXPECT_EQ(towards(2, 1).road, nullptr) << "no road between 1 and 2";
}

TEST_F(NationWarMarchTest, TheFlagsSectorIsTheAngleInSixtiesWithTheFullCircleAtZero) {
    // Each sector is 60 degrees wide and centred on a multiple of 60: add 30, divide by 60, drop
    // the fraction. 29 gives 0, 31 gives 1, 150 gives exactly 3. 329 still gives 5, while 330
    // gives 6, which wraps round to 0.
    const std::pair<float, int> cases[] = {{0.f, 0},   {29.f, 0},  {31.f, 1}, {150.f, 3},
                                           {329.f, 5}, {330.f, 0}, {359.f, 0}};
    for (const auto& [angle, sector] : cases)
        EXPECT_EQ(NationwarFlag::GetFilterIndex(angle), sector) << angle;
    EXPECT_STREQ(NationwarFlag::Prefix(2, 4), "Ucn");
    // An index outside the table gives an empty string, not null, so the result can be used as
    // text without a check.
    EXPECT_STREQ(NationwarFlag::Prefix(3, 0), "") << "beyond the table";
}

TEST_F(NationWarMarchTest, AJumpTurnsTheFlagThirtyDegreesBeforeTheAvatarWithinAFullCircle) {
    Engine::GameObject* figure = Engine::GameObject::Create("figure", worldObject);
    Engine::GameObject* avatar = Engine::GameObject::Create("avatar", figure);
    Engine::GameObject* flagObject = Engine::GameObject::Create("flag", figure);
    flagObject->AddComponent<Engine::UISprite>();
    const NationwarFlag* flag = flagObject->AddComponent<NationwarFlag>();
    self->figure = figure;
    // The avatar turned by a walk's last step (atan2 gives -180 to 180 degrees).
    const std::pair<float, float> cases[] = {{10.f, 340.f}, {100.f, 70.f}, {-90.f, 240.f}};
    // The flag gets the rotation less 30, brought into 0 to 360: 10 gives -20 and so 340, 100
    // gives 70, -90 gives -120 and so 240.
    for (const auto& [rotation, angle] : cases) {
        avatar->SetLocalEulerAngles({0, 0, rotation});
        // From the second row on the unit is already in city 2; the jump must turn the flag all
        // the same.
        self->TranslateToCity(CityAt(2));
        EXPECT_FLOAT_EQ(flag->angle, angle) << rotation;
    }
}

TEST_F(NationWarMarchTest, TheFlagTakesItsCountrysSheetOnlyWhenASheetOfThatNameArrives) {
    Engine::GameObject* figure = Engine::GameObject::Create("figure", worldObject);
    Engine::GameObject* flagObject = Engine::GameObject::Create("flag", figure);
    const auto* sprite = flagObject->AddComponent<Engine::UISprite>();
    const NationwarFlag* flag = flagObject->AddComponent<NationwarFlag>();
    self->figure = figure;
    self->country = Country::Shu;
    std::vector<std::string> asked;
    Core::LoadCallback arrive;
    // Stands in for the loader: it notes the name and keeps the callback, so the test decides when
    // a sheet arrives and which one.
    Vek::Engine::UIAssetLoad::Hook() = [&asked, &arrive](const std::string& name, bool,
                                                         Core::LoadCallback done) {
        asked.push_back(name);
        arrive = std::move(done);
    };
    self->LoadPlayerFlag();
    // Taken off before the first assertion. The hook refers to locals, and an assertion that fails
    // leaves the function at once.
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
    ASSERT_EQ(asked, (std::vector<std::string>{"ShuFlag"}));
    const auto sheet = std::make_shared<Engine::UIAtlas>();
    // The requested name is right, but the sheet inside carries another one. The sheet's own name
    // decides.
    arrive("ShuFlag", std::make_shared<Engine::AtlasAsset>("WeiFlag", sheet));
    EXPECT_EQ(sprite->atlas, nullptr) << "another country's sheet";
    arrive("ShuFlag", nullptr);
    EXPECT_EQ(sprite->atlas, nullptr) << "no sheet";
    arrive("ShuFlag", std::make_shared<Engine::AtlasAsset>("ShuFlag", sheet));
    EXPECT_EQ(sprite->atlas, sheet);
    // The country goes to the flag only together with the sheet that was accepted.
    EXPECT_EQ(flag->country, 1);
    EXPECT_EQ(flag->index, 0) << "the sprites follow the flag's angle again";
}

TEST_F(NationWarMarchTest, AnotherLordReplaysItsPathWithoutRequestsAndGoesBackToThePool) {
    auto record = std::make_shared<NationWarPlayerVO>();
    record->cityID = 1;
    std::shared_ptr<NationWarPlayer> unit = world->creator->GetPlayer(record);
    model->movePlayers.push_back(unit);
    // The first city is where the unit stands. The step to city 2 starts at once, which leaves
    // only city 3 in the plan.
    unit->CreateMovePath({1, 2, 3});
    EXPECT_EQ(unit->currCity, CityAt(2));
    EXPECT_EQ(unit->state, NationWarPlayer::playerState::Move);
    ASSERT_EQ(unit->movePathCity.size(), 1u);
    EXPECT_EQ(unit->movePathCity.front().city, CityAt(3));
    // Ends the step to city 2 and goes straight on to 3, without waiting for an answer as the own
    // unit would.
    unit->Moving();
    EXPECT_EQ(unit->currCity, CityAt(3));
    unit->Moving();
    // At the end of its path the unit leaves the list of marching units and is kept for reuse. The
    // test's own pointer keeps it valid through the move.
    EXPECT_TRUE(model->movePlayers.empty());
    EXPECT_EQ(model->cachedMovePlayers.size(), 1u);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(NationWarMarchTest, AUnitDyingOutsideItsCapitalIsSentHome) {
    CityAt(1)->isCapital = true;
    // The capital is marked on the city and also entered in the table by country; the jump home
    // needs to know where it is.
    model->mainCities[Country::Wei] = CityAt(1);
    self->TranslateToCity(CityAt(3));
    // Setting the cool-down on the record is enough: the unit turns dead and jumps home in the
    // same call.
    model->selfPlayerVO->deathCD(30);
    EXPECT_TRUE(self->isDie);
    EXPECT_EQ(self->currCity, CityAt(1)) << "the jump home is not refused";
    self->TranslateToCity(CityAt(2));
    EXPECT_EQ(self->currCity, CityAt(1)) << "a dead unit goes nowhere else";
    // Just one message, from the refused jump to city 2. The jump home passed without one.
    EXPECT_EQ(messages, (std::vector<int>{516}));
}

TEST_F(NationWarMarchTest, DeathGreysTheFlagAndTheAvatarAndRevivalRestoresThemWithItsEffect) {
    CityAt(1)->isCapital = true;
    model->mainCities[Country::Wei] = CityAt(1);
    Engine::GameObject* figure = Engine::GameObject::Create("figure", worldObject);
    Engine::GameObject* avatar = Engine::GameObject::Create("avatar", figure);
    avatar->AddComponent<Engine::UISprite>();
    auto* look = avatar->AddComponent<Widgets::ColorEffect>();
    Engine::GameObject* flagObject = Engine::GameObject::Create("flag", figure);
    flagObject->AddComponent<Engine::UISprite>();
    auto* flagLook = flagObject->AddComponent<Widgets::ColorEffect>();
    flagObject->AddComponent<NationwarFlag>();
    Engine::GameObject* revival = Engine::GameObject::Create("reviveEffect", figure);
    // Switched off first, so that the effect seen at the end was started by the revival.
    revival->SetActive(false);
    self->figure = figure;
    // The unit already stands in its capital, so this death changes only its looks.
    model->selfPlayerVO->deathCD(30);
    ASSERT_TRUE(self->isDie);
    EXPECT_EQ(look->etype, Widgets::ColorEffectType::Gray);
    EXPECT_EQ(flagLook->etype, Widgets::ColorEffectType::Gray);
    EXPECT_FALSE(revival->ActiveSelf());
    // A cool-down of 0 is the revival itself: the greying is taken back and the effect starts
    // within this call.
    model->selfPlayerVO->deathCD(0);
    ASSERT_FALSE(self->isDie);
    EXPECT_EQ(look->etype, Widgets::ColorEffectType::Normal);
    EXPECT_EQ(flagLook->etype, Widgets::ColorEffectType::Normal);
    EXPECT_TRUE(revival->ActiveSelf()) << "the revival effect plays";
    self->figure = nullptr;
}

// The frames the own unit follows; made before the unit starts, gone after the world.
class NationWarFrameTest : public NationWarMarchTest {
protected:
    // As a member it is constructed before SetUp and destroyed after TearDown, which gives the
    // lifetime the unit needs.
    Core::TimeManager time;
};

TEST_F(NationWarFrameTest, ADeathCoolDownOnTheOwnUnitReachesItsRecordAtTheNextFrame) {
    CityAt(1)->isCapital = true;
    model->mainCities[Country::Wei] = CityAt(1);
    // This sets the unit's own field, not the record's. It only holds the value until the next
    // frame hands it over.
    self->deathCd = 30;
    EXPECT_FALSE(self->isDie) << "nothing before the frame";
    time.OnUpdate.Dispatch();
    EXPECT_EQ(model->selfPlayerVO->deathCD(), 30);
    EXPECT_TRUE(self->isDie);
    // Emptied by the handover. If the 30 stayed here, the second frame below would write it to the
    // record again and the revived unit would fall dead once more.
    EXPECT_EQ(self->deathCd, 0);
    // Cleared on the record directly, as a revival does, while the unit's own field is already 0.
    model->selfPlayerVO->deathCD(0);
    time.OnUpdate.Dispatch();
    EXPECT_EQ(model->selfPlayerVO->deathCD(), 0) << "a cleared cool-down is not handed over again";
    EXPECT_FALSE(self->isDie);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
