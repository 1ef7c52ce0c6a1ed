#pragma once
// The route search over the city graph for a marching country: best first with two lists,
// each step costing the road's distance inside own or allied ground and a penalty of
// 10000 where it leaves or enters foreign ground; a total of 20000 or more is impassable
// (a foreign capital, leaving a city at war after the first step).

#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarTypes.h"

#include <vector>

namespace Vek::Module::NationWar {

class NationWarStatus;

class INationWarPathSearch {
public:
    virtual ~INationWarPathSearch() = default;
    // The steps in walking order from start (the route's stack read top first); empty when
    // there is no route or start is end.
    virtual std::vector<NationWarCity::Neighbour> SearchPath(NationWarCity* start, NationWarCity* end,
                                                             Country country) = 0;
};

class PathSearchWithAStar final : public INationWarPathSearch {
public:
    static constexpr float kPenalty = 10000.f, kLimit = 20000.f;

    struct CityNode;
    // The node expanded and its city's entry that leads to the new node.
    struct Parent {
        CityNode* cityNode = nullptr;
        NationWarCity::Neighbour neighbour;
    };
    struct CityNode {
        Parent parent; // no node for the start
        float gn = 0, fn = 0;
        NationWarCity* currentCity = nullptr;
    };

    // The war mode and the union's target decide the union passage.
    PathSearchWithAStar(bool isOpenNW, int targetCountry) : isOpenNW_(isOpenNW), target_(targetCountry) {}

    std::vector<NationWarCity::Neighbour> SearchPath(NationWarCity* start, NationWarCity* end,
                                                     Country country) override;
    float HeuristicCostEstimate(NationWarCity* from, NationWarCity* to, Country country,
                                NationWarCity* searchStart) const;
    // By total, ascending; a missing node sorts first.
    static bool CompareListByFn(const CityNode* a, const CityNode* b);
    // A node under the limit may still be walked on.
    static bool IsValiad(const CityNode& node, Country country);

private:
    bool isOpenNW_;
    int target_;
};

} // namespace Vek::Module::NationWar
