// A map city's rules: its call marker, its rush mark in both wars, the calls that lapse
// when the own country leaves it, its treasure box and the box's countdown, and its road
// entries.

#include "NationWarTestKit.h"

#include "engine/ui/UITweener.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarBoxCell.h"
#include "nationwar/map/NationWarCityRules.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Checks the rules of a map city in two ways: as plain functions over a city record and a war
// context, and as the behaviour of cities entered through the fixture. The rule tests fill a
// record by hand and compare the marker or rush answer with a table. The fixture tests create
// templates under the map before Enter, then fetch the city from the model and call it or run
// frames. Time is virtual wherever a call or a box has to run out, so expiry comes from advancing
// the clock.
CallPtr Call(int seconds = 60) {
    auto call = std::make_shared<NationWarCallVO>();
    call->leftTime.Set(seconds);
    return call;
}

// The flags say which calls the city holds, and an empty marker means that none is shown.
struct MarkerCase {
    const char* name;
    CityRuleContext war;
    Country owner;
    bool call, group, sos, camps, king;
    std::optional<int> marker;
};

TEST(NationWarCityRules, TheCallMarkerFollowsTheWarAndTheOwner) {
    const CityRuleContext normal{};
    // The own country is 0, Wei, and the target is 2, Wu, so a Shu city counts as an ally's.
    const CityRuleContext unionWar{.isOpenNW = false, .targetCountry = 2, .ownFaction = 0};
    const CityRuleContext thp{.thpOpen = true};
    const CityRuleContext capital{.isCapital = true};
    // The order of choice depends on the war. In the union war an own city with call, group and
    // SOS gives 0, the call, while an ally's city with call and SOS gives 2, the SOS. An SOS alone
    // in an own city gives 5, so the same kind of call has two markers. The thousand-people war
    // looks only at camp, 3, before king, 4.
    const MarkerCase cases[] = {
        {"call before group", normal, Country::Shu, true, true, false, false, false, 0},
        {"group alone", normal, Country::Shu, false, true, true, false, false, 1},
        {"an SOS shows nothing in the ordinary war",
         normal,
         Country::Shu,
         false,
         false,
         true,
         false,
         false,
         {}},
        {"own city in the union war, SOS only", unionWar, Country::Wei, false, false, true, false, false, 5},
        {"own city in the union war, call first", unionWar, Country::Wei, true, true, true, false, false, 0},
        {"ally's city in the union war, SOS first", unionWar, Country::Shu, true, false, true, false, false,
         2},
        {"the target's city reads as in the ordinary war",
         unionWar,
         Country::Wu,
         false,
         false,
         true,
         false,
         false,
         {}},
        {"thousand-people war: camp", thp, Country::Wei, true, false, false, true, true, 3},
        {"thousand-people war: king", thp, Country::Wei, true, true, false, false, true, 4},
        {"thousand-people war: no camp or king call", thp, Country::Wei, true, true, false, false, false, {}},
        {"a capital shows none", capital, Country::Wei, true, true, true, true, true, {}},
    };
    for (const MarkerCase& c : cases) {
        // A new city for each case keeps the calls of one row out of the next.
        NationWarCityVO city;
        city.owner = c.owner;
        if (c.call) city.callVO = Call();
        if (c.group) city.groupVO = Call();
        if (c.sos) city.sosVO = Call();
        if (c.camps) city.campsVO = Call();
        if (c.king) city.kingVO = Call();
        EXPECT_EQ(CallMarkerIndex(city, c.war), c.marker) << c.name;
    }
}

TEST(NationWarCityRules, AnExpiredCallStaysInvalidUntilTheModelRefillsIt) {
    auto clock = Engine::Time::UseVirtualClock();
    NationWarCityVO city;
    city.callVO = Call(2);
    city.groupVO = Call(30);
    EXPECT_EQ(CallMarkerIndex(city, {}), 0);
    // The call had 2 seconds and is out; the group call had 30 and keeps 27.5.
    clock->Advance(2.5);
    EXPECT_EQ(CallMarkerIndex(city, {}), 1) << "the call ran out: the group call shows";
    // Having run out is remembered apart from the time left. A refill therefore takes both steps,
    // a new time and Revalidate, or the marker would stay on the group call.
    city.callVO->leftTime.Set(50);
    EXPECT_TRUE(city.callVO->inValid()) << "a new time alone does not revive it";
    city.callVO->Revalidate();
    EXPECT_EQ(CallMarkerIndex(city, {}), 0);
    // This test has no fixture to restore the shared clock, so it does so itself.
    Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
}

// The unit's permission and the neighbourhood are handed in as plain flags, so no map or roads are
// needed.
struct RushCase {
    const char* name;
    CityRuleContext war;
    Country owner;
    bool unitCanRush, neighbour, rushable;
};

TEST(NationWarCityRules, RushingNeedsANeighbourOfAnEnemyAndInTheUnionWarTheTarget) {
    // The own country is 0 in all three contexts. As attacker it faces target 2, and in the last
    // one it is the target itself.
    const CityRuleContext normal{.ownFaction = 0};
    const CityRuleContext attacker{.isOpenNW = false, .targetCountry = 2, .ownFaction = 0};
    const CityRuleContext target{.isOpenNW = false, .targetCountry = 0, .ownFaction = 0};
    // A neighbouring Shu city and a unit that may rush give true in the ordinary war, false for
    // the attacker of Wu and true for the target. Only the war context differs between those rows.
    const RushCase cases[] = {
        {"enemy neighbour", normal, Country::Shu, true, true, true},
        {"own city", normal, Country::Wei, true, true, false},
        {"not a neighbour", normal, Country::Shu, true, false, false},
        {"the unit may not rush", normal, Country::Shu, false, true, false},
        {"attacker: the target's city", attacker, Country::Wu, true, true, true},
        {"attacker: another enemy's city", attacker, Country::Shu, true, true, false},
        {"the target: any enemy", target, Country::Shu, true, true, true},
    };
    for (const RushCase& c : cases) {
        NationWarCityVO city;
        city.owner = c.owner;
        EXPECT_EQ(CanRushCity(city, c.unitCanRush, c.neighbour, c.war), c.rushable) << c.name;
    }
}

class NationWarCityTest : public NationWarFixture {};

TEST_F(NationWarCityTest, EqualWritesRaiseOnce) {
    NationWarCityVO city;
    int raised = 0;
    city.OnStatusChange.Add([&raised] { ++raised; });
    city.status(CityStatus::War);
    // The setter must compare before it raises, or listeners would redo their work for a status
    // that did not change.
    city.status(CityStatus::War);
    EXPECT_EQ(raised, 1);
}

TEST_F(NationWarCityTest, ACityTheOwnCountryLeftInvalidatesItsGatheringCallsButKeepsTheSos) {
    // The first head count is the own country's: city 2 has 0 of it beside 4 others, and city 3
    // still has 2.
    Enter({{1, 1, 3, 0, 0, 0, 0}, {2, 2, 0, 4, 0, 0, 0}, {3, 0, 2, 0, 0, 3, 0}}, 1);
    NationWarCityVO& city = City(2);
    city.callVO = Call();
    city.groupVO = Call();
    city.sosVO = Call();
    // The calls were added after Enter, so the head count event is raised by hand to apply the
    // rule to them.
    city.OnPlayerNumChange();
    EXPECT_TRUE(city.callVO->inValid());
    EXPECT_TRUE(city.groupVO->inValid());
    EXPECT_FALSE(city.sosVO->inValid());
    NationWarCityVO& held = City(3);
    held.callVO = Call();
    held.OnPlayerNumChange();
    EXPECT_FALSE(held.callVO->inValid()) << "the own country still has players there";
}

TEST_F(NationWarCityTest, TreasureBoxesShowOnlyInTheUnionWar) {
    // The templates have to exist before Enter, where the city gets its effect; the test asserts
    // that effect before it tries the box.
    Engine::GameObject* templates = Engine::GameObject::Create("templates", mapObject);
    Engine::GameObject* fire = Engine::GameObject::Create("fire0", templates);
    Engine::GameObject::Create("_fire", fire);
    Engine::GameObject::Create("unionBox", templates);
    Engine::GameObject::Create("callSprite", templates);
    Enter({{1, 1, 3, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 5, 0}}, 1);
    model->boxVOs = {{.cityID = 2, .boxTime = NationWarCountdown(300)}};
    NationWarCity* city = model->GetNationWarCity(2);
    ASSERT_NE(city->effect, nullptr);
    city->LoadBox();
    EXPECT_EQ(city->UnionBox, nullptr) << "the ordinary war has no boxes";
    // Only this flag changes between the two LoadBox calls for city 2, so LoadBox must read it
    // each time. A box record alone is not enough.
    unionService.IsOpenNW = false;
    city->LoadBox();
    ASSERT_NE(city->UnionBox, nullptr);
    EXPECT_TRUE(city->UnionBox->ActiveSelf());
    model->GetNationWarCity(1)->LoadBox();
    EXPECT_EQ(model->GetNationWarCity(1)->UnionBox, nullptr) << "no box record for city 1";
}

TEST_F(NationWarCityTest, ACitysCallMarkerBobsFromItsPlaceTenHigher) {
    Engine::GameObject* templates = Engine::GameObject::Create("templates", mapObject);
    Engine::GameObject::Create("_fire", Engine::GameObject::Create("fire0", templates));
    Engine::GameObject::Create("callSprite", templates)->AddComponent<Engine::TweenPosition>();
    // The template's tween has no end points of its own here. The city sets them, from its marker
    // height of 61 to 71.
    Enter({{1, 1, 3, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 5, 0}}, 1);
    const NationWarCity* city = model->GetNationWarCity(2);
    ASSERT_NE(city->callSprite, nullptr);
    const auto* bob = city->callSprite->GetComponent<Engine::TweenPosition>();
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->from, (Engine::Vector3{0, 61, 0}));
    EXPECT_EQ(bob->to, (Engine::Vector3{0, 71, 0}));
}

// Adds a scene so that frames can run, because the box cell counts down in its per-frame work.
class NationWarBoxCellTest : public NationWarFixture {
protected:
    Engine::Scene scene;
};

TEST_F(NationWarBoxCellTest, TheBoxCellCountsDownFillsItsBarAndOpensWhenItsTimeIsOut) {
    Engine::GameObject* templates = Engine::GameObject::Create("templates", mapObject);
    Engine::GameObject::Create("_fire", Engine::GameObject::Create("fire0", templates));
    Engine::GameObject* boxTemplate = Engine::GameObject::Create("unionBox", templates);
    Engine::GameObject::Create("timeLabel", boxTemplate)->AddComponent<Engine::UILabel>();
    Engine::GameObject* bar = Engine::GameObject::Create("bar", boxTemplate);
    Engine::GameObject::Create("fill", bar)->AddComponent<Engine::UISprite>();
    bar->AddComponent<Engine::UIProgressBar>();
    for (const char* effect : {"goldEffect", "playEffect"}) Engine::GameObject::Create(effect, boxTemplate);
    // Constant 948 gives the full box time, 400 seconds, against which the bar is measured; other
    // ids give an empty list.
    unionService.ports.constant = [](int id) {
        return id == 948 ? std::vector<int>{400} : std::vector<int>{};
    };
    unionService.IsOpenNW = false;
    Enter({{1, 1, 3, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 5, 0}}, 1);
    // One frame of 0.1 leaves 300.4 seconds. The label and the bar both use the whole 300, so the
    // bar is (400 - 300) / 400 = 0.25 exactly.
    model->boxVOs = {{.cityID = 2, .boxTime = NationWarCountdown(300.5)}};
    NationWarCity* city = model->GetNationWarCity(2);
    city->LoadBox();
    ASSERT_NE(city->UnionBox, nullptr);
    ASSERT_NE(city->UnionBox->GetComponent<NationWarBoxCell>(), nullptr);
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_EQ(city->UnionBox->GetComponentAt<Engine::UILabel>("timeLabel")->text(), "00:05:00");
    EXPECT_FLOAT_EQ(city->UnionBox->GetComponentAt<Engine::UIProgressBar>("bar")->value(), 0.25f)
        << "100 of the 400 box seconds gone";
    EXPECT_TRUE(city->UnionBox->FindChild("goldEffect")->ActiveSelf());
    EXPECT_FALSE(city->UnionBox->FindChild("playEffect")->ActiveSelf());
    clock->Advance(301);
    scene.RunFrame();
    EXPECT_FALSE(city->UnionBox->ActiveSelf()) << "an opened box leaves the city";
    // ActiveSelf reads the effect's own flag, so it holds even though the box above it is now
    // hidden.
    EXPECT_TRUE(city->UnionBox->FindChild("playEffect")->ActiveSelf());
}

TEST_F(NationWarBoxCellTest, TheBoxShowsTheWholeSecondsLeftAndOpensInItsLastSecond) {
    Engine::GameObject* templates = Engine::GameObject::Create("templates", mapObject);
    Engine::GameObject::Create("_fire", Engine::GameObject::Create("fire0", templates));
    // This template has a label but no bar or effects, and no box constant is set, so the cell
    // must also work without them.
    Engine::GameObject* boxTemplate = Engine::GameObject::Create("unionBox", templates);
    Engine::GameObject::Create("timeLabel", boxTemplate)->AddComponent<Engine::UILabel>();
    unionService.IsOpenNW = false;
    Enter({{1, 1, 3, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 5, 0}}, 1);
    model->boxVOs = {{.cityID = 2, .boxTime = NationWarCountdown(10)}};
    NationWarCity* city = model->GetNationWarCity(2);
    city->LoadBox();
    ASSERT_NE(city->UnionBox, nullptr);
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_EQ(city->UnionBox->GetComponentAt<Engine::UILabel>("timeLabel")->text(), "00:00:09")
        << "9.9 seconds left read as 9";
    // 9.9 less 9.4 leaves 0.5 seconds, which is 0 whole seconds. The box opens on that 0 and does
    // not wait for the time to be used up.
    clock->Advance(9.4);
    scene.RunFrame();
    EXPECT_FALSE(city->UnionBox->ActiveSelf()) << "half a second left is no whole second: the box is open";
}

TEST_F(NationWarCityTest, ACityWhoseEffectIndexHasNoFireTemplateWorksWithoutIt) {
    // Set before Enter, because the fire template is chosen there; the entry at index 1 is city 2.
    world->cities[1]->EffectIndex = 7;
    Enter({{1, 1, 3, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 5, 0}}, 1);
    NationWarCity* city = model->GetNationWarCity(2);
    EXPECT_EQ(city->effect, nullptr);
    // These calls would normally change the effect or the marker. Each has to cope with a null
    // effect, and the city must end up without a marker.
    City(2).status(CityStatus::War);
    City(2).surrounded(true);
    city->OnPlayerCanRush();
    city->UpdateTime();
    EXPECT_FALSE(city->callMarker.has_value());
}

TEST_F(NationWarCityTest, TheWayBackNamesTheRoadsOtherEnd) {
    Enter({{1, 1, 3, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 5, 0}}, 1);
    NationWarCity* first = model->GetNationWarCity(1);
    NationWarCity* second = model->GetNationWarCity(2);
    ASSERT_EQ(first->neighbours.size(), 1u);
    // An entry stores only the city at its far end, so Reverse needs to be told the city it starts
    // from.
    const NationWarCity::Neighbour back = first->neighbours[0].Reverse(first);
    EXPECT_EQ(back.city, first);
    EXPECT_EQ(first->neighbours[0].city, second);
    EXPECT_EQ(back.roadDirectionIndex, 0) << "the spots run the other way";
    // Reversing twice leads back to the first entry's city and direction, so an index of 0 marks
    // the reversed way only.
    EXPECT_NE(back.Reverse(second).roadDirectionIndex, 0);
    EXPECT_EQ(back.Reverse(second).city, second);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
