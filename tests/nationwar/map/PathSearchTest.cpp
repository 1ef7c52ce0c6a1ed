// Routes over small city chains: which steps the marching country may take and where
// the penalties of foreign ground, capitals and cities at war cut a route off.

#include "engine/scene/GameObject.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/PathSearchWithAStar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::NationWar {
namespace {

// Builds small maps of cities in memory, runs the route search over them for a marching Wei and
// compares the ids of the cities stepped into. A case's specs go to CityChain, which creates and
// links the city objects; Route hands two of them to the search and turns the answer into ids. The
// step cost test calls the estimate directly and so pins the numbers behind the routes: 100 for a
// plain step, 10000 for foreign ground, 20000 for a capital. City pointers hold for as long as
// their chain lives.
struct ChainCity {
    Country owner = Country::Wei;
    CityStatus status = CityStatus::Peace;
    bool capital = false;
};

// Cities 1..n in a row, 100 apart, each road of weight 1 both ways.
class CityChain {
public:
    explicit CityChain(const std::vector<ChainCity>& specs) : root_(Engine::GameObject::Create("chain")) {
        for (std::size_t i = 0; i < specs.size(); ++i) {
            Engine::GameObject* object = Engine::GameObject::Create("City" + std::to_string(i + 1), root_);
            // City 3 has i = 2 and sits at x = 200, so neighbours are 100 apart, the distance the
            // cost test expects of a plain step.
            object->SetLocalPosition({100.f * float(i), 0, 0});
            NationWarCity* city = object->AddComponent<NationWarCity>();
            city->id = int(i) + 1;
            city->isCapital = specs[i].capital;
            city->cityVO = std::make_shared<NationWarCityVO>();
            city->cityVO->owner = specs[i].owner;
            city->cityVO->status(specs[i].status);
            cities_.push_back(city);
        }
        // Comparing i + 1 with the size keeps an empty chain from wrapping below zero; three
        // cities give the links 1-2 and 2-3.
        for (std::size_t i = 0; i + 1 < cities_.size(); ++i) Link(i + 1, i + 2);
    }
    // The cities hang under the root and go with it. Copying is deleted because two chains would
    // destroy the same root.
    ~CityChain() { Engine::Object::DestroyImmediate(root_); }
    CityChain(const CityChain&) = delete;
    CityChain& operator=(const CityChain&) = delete;

    // Ids count from 1, so At(3) reads cities_[2]; the index is unchecked, so the id must lie in
    // the chain.
    NationWarCity* At(int id) const { return cities_[std::size_t(id - 1)]; }
    void Link(std::size_t a, std::size_t b) {
        At(int(a))->neighbours.push_back({At(int(b)), 1.f});
        At(int(b))->neighbours.push_back({At(int(a)), 1.f});
    }
    // The start is not part of the answer: 1 to 3 gives {2, 3}. An empty list stands both for no
    // way through and for a start that is already the end.
    std::vector<int> Route(int from, int to, Country country, PathSearchWithAStar& search) const {
        std::vector<int> ids;
        for (const NationWarCity::Neighbour& step : search.SearchPath(At(from), At(to), country))
            ids.push_back(step.city->id);
        return ids;
    }

private:
    Engine::GameObject* root_;
    std::vector<NationWarCity*> cities_;
};

// Members left out take the defaults of ChainCity, so kRouteOwn{} is a Wei city at peace and no
// capital.
constexpr ChainCity kRouteOwn{}, kRouteOwnAtWar{Country::Wei, CityStatus::War}, kRouteShu{Country::Shu},
    kRouteShuCapital{Country::Shu, CityStatus::Peace, true}, kRouteShuRuin{Country::Shu, CityStatus::Ruin},
    kRouteUnion{Country::Union};

struct RouteCase {
    const char* name;
    std::vector<ChainCity> chain;
    int from, to;
    std::vector<int> route;
    bool unionWar = false;
};

TEST(PathSearchWithAStarTest, RoutesFollowOwnershipWarAndCapitals) {
    const RouteCase cases[] = {
        {"own ground all the way", {kRouteOwn, kRouteOwn, kRouteOwn}, 1, 3, {2, 3}},
        {"one step into foreign ground", {kRouteOwn, kRouteShu}, 1, 2, {2}},
        {"two foreign steps sum two penalties", {kRouteOwn, kRouteShu, kRouteShu}, 1, 3, {}},
        {"a foreign start costs a penalty before the first step", {kRouteShu, kRouteShu}, 1, 2, {}},
        {"a foreign capital start is impassable", {kRouteShuCapital, kRouteOwn}, 1, 2, {}},
        {"a foreign capital target is impassable", {kRouteOwn, kRouteShuCapital}, 1, 2, {}},
        {"a city at war may be left as the first step", {kRouteOwnAtWar, kRouteShu}, 1, 2, {2}},
        {"a city at war may not be left later", {kRouteOwn, kRouteOwnAtWar, kRouteOwn}, 1, 3, {}},
        {"a ruin is left at the distance", {kRouteOwn, kRouteShuRuin, kRouteShu}, 1, 3, {2, 3}},
        {"a ruined start costs nothing", {kRouteShuRuin, kRouteShu}, 1, 2, {2}},
        {"start equal to end", {kRouteOwn, kRouteOwn}, 1, 1, {}},
        {"union ground passes in the union war", {kRouteOwn, kRouteUnion, kRouteUnion}, 1, 3, {2, 3}, true},
        {"union ground is foreign in the ordinary war", {kRouteOwn, kRouteUnion, kRouteUnion}, 1, 3, {}},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        CityChain chain(c.chain);
        // The union war's target is Shu; Wei marches.
        PathSearchWithAStar search(!c.unionWar, Index(Country::Shu));
        EXPECT_EQ(chain.Route(c.from, c.to, Country::Wei, search), c.route);
    }
}

TEST(PathSearchWithAStarTest, StepCostsAreTheDistanceOrAPenalty) {
    CityChain chain({kRouteOwn, kRouteOwn, kRouteShu, kRouteShuCapital, kRouteOwnAtWar, kRouteShu});
    PathSearchWithAStar search(true, 3);
    // Passing the same city as from and to asks what it costs to start there; a step counts as the
    // first when from equals start.
    const auto cost = [&](int from, int to, int start) {
        return search.HeuristicCostEstimate(chain.At(from), chain.At(to), Country::Wei, chain.At(start));
    };
    EXPECT_FLOAT_EQ(cost(1, 2, 1), 100.f) << "own ground at the distance";
    EXPECT_FLOAT_EQ(cost(1, 1, 1), 0.f) << "an own start";
    EXPECT_FLOAT_EQ(cost(3, 3, 3), 10000.f) << "a foreign start";
    EXPECT_FLOAT_EQ(cost(4, 4, 4), 20000.f) << "a foreign capital start";
    EXPECT_FLOAT_EQ(cost(2, 3, 1), 10000.f) << "into foreign ground later on";
    EXPECT_FLOAT_EQ(cost(5, 6, 5), 10000.f) << "out of a city at war as the first step";
    // Just the start differs from the check before: leaving city 5 costs 10000 when the march
    // begins there and 20000 when it began at city 1.
    EXPECT_FLOAT_EQ(cost(5, 6, 1), 20000.f) << "out of a city at war later on";
    EXPECT_FLOAT_EQ(cost(3, 4, 1), 20000.f) << "into a capital";
}

TEST(PathSearchWithAStarTest, OfTwoEqualRoutesEitherIsAnswered) {
    // 1 - 2 - 4 and 1 - 3 - 4, both of the same length.
    CityChain diamond({kRouteOwn, kRouteOwn, kRouteOwn, kRouteOwn});
    // The constructor has linked 1-2, 2-3 and 3-4; those roads must go before the diamond's own
    // are added.
    for (NationWarCity* city : {diamond.At(1), diamond.At(2), diamond.At(3), diamond.At(4)})
        city->neighbours.clear();
    // With city 1 at the origin each leg now measures about 141.4 and either route about 282.8, a
    // true tie.
    diamond.At(2)->GetGameObject()->SetLocalPosition({100, 100, 0});
    diamond.At(3)->GetGameObject()->SetLocalPosition({100, -100, 0});
    diamond.At(4)->GetGameObject()->SetLocalPosition({200, 0, 0});
    diamond.Link(1, 2);
    diamond.Link(1, 3);
    diamond.Link(2, 4);
    diamond.Link(3, 4);
    PathSearchWithAStar search(true, 3);
    const std::vector<int> route = diamond.Route(1, 4, Country::Wei, search);
    ASSERT_EQ(route.size(), 2u);
    EXPECT_TRUE(route[0] == 2 || route[0] == 3);
    EXPECT_EQ(route[1], 4);
}

} // namespace
} // namespace Vek::Module::NationWar
