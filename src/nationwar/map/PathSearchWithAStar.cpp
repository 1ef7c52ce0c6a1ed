/*
 * Finds a route by expanding the city with the lowest total until the end city itself is picked.
 * SearchPath keeps open and closed lists of nodes, prices a step with HeuristicCostEstimate and
 * drops totals that reach kLimit. The route is then read back through the parent links. War mode
 * and target country are fixed at construction; the rest of a search's state is local to the call.
 */
#include "nationwar/map/PathSearchWithAStar.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Vek::Module::NationWar {
namespace {

using CityNode = PathSearchWithAStar::CityNode;

// A city without a cityVO counts as neutral and at peace.
Country OwnerOf(const NationWarCity* city) { return city->cityVO ? city->cityVO->owner : Country::Neutral; }
CityStatus StatusOf(const NationWarCity* city) {
    return city->cityVO ? city->cityVO->status() : CityStatus::Peace;
}

} // namespace

// Prices the single step between two neighbouring cities, not the remaining way to the goal. Only
// the status of the city being left matters, and leaving a ruin costs the plain distance whoever
// owns either end.
float PathSearchWithAStar::HeuristicCostEstimate(NationWarCity* from, NationWarCity* to, Country country,
                                                 NationWarCity* searchStart) const {
    const Country ownerA = OwnerOf(from), ownerB = OwnerOf(to);
    const CityStatus status = StatusOf(from);
    const auto ownOrUnion = [country](Country owner) { return owner == country || owner == Country::Union; };
    const bool unionPassage =
        !isOpenNW_ && Index(country) != target_ && ownOrUnion(ownerA) && ownOrUnion(ownerB);
    const float distance = std::hypot(from->X() - to->X(), from->Y() - to->Y());
    const bool ownGround = ownerA == country && ownerB == country;
    // The first step ignores war in the start city, so a march can leave it for own ground at
    // plain distance; later steps out of a city at war hit kLimit.
    if (from == searchStart) {
        if (ownGround || status == CityStatus::Ruin || unionPassage) return distance;
        return to->isCapital ? kLimit : kPenalty;
    }
    if (status == CityStatus::Ruin) return distance;
    if (status == CityStatus::Peace && (ownGround || unionPassage)) return distance;
    if (to->isCapital || status == CityStatus::War) return kLimit;
    return kPenalty;
}

// Two missing nodes compare as equal, which keeps this a strict ordering as the sort requires.
bool PathSearchWithAStar::CompareListByFn(const CityNode* a, const CityNode* b) {
    if (!a) return b != nullptr;
    if (!b) return false;
    return a->fn < b->fn;
}

bool PathSearchWithAStar::IsValiad(const CityNode& node, Country) { return node.fn < kLimit; }

std::vector<NationWarCity::Neighbour> PathSearchWithAStar::SearchPath(NationWarCity* start,
                                                                      NationWarCity* end, Country country) {
    if (!start || !end || start == end) return {};
    // Owns the nodes for the whole search. The lists and parent links hold raw pointers, so a node
    // replaced in a list must stay alive, and separate allocations keep addresses stable while the
    // vector grows.
    std::vector<std::unique_ptr<CityNode>> nodes;
    const auto make = [&nodes](CityNode node) {
        nodes.push_back(std::make_unique<CityNode>(node));
        return nodes.back().get();
    };
    // The start is priced against itself: 0 on own ground, kPenalty in a foreign city that is no
    // capital, and kLimit, hence no route, in a foreign capital that is neither a ruin nor open to
    // union passage.
    CityNode* first = make({{}, 0, HeuristicCostEstimate(start, start, country, start), start});
    if (!IsValiad(*first, country)) return {};
    std::vector<CityNode*> open{first}, closed;
    CityNode* reached = nullptr;
    while (!reached) {
        // Equal totals keep the order they were found in.
        std::stable_sort(open.begin(), open.end(), &CompareListByFn);
        const auto pick = std::find_if(open.begin(), open.end(),
                                       [country](const CityNode* n) { return IsValiad(*n, country); });
        if (pick == open.end()) return {};
        CityNode* node = *pick;
        // Tested when picked rather than when found, so a cheaper way to the end can still replace
        // the first one.
        if (node->currentCity == end) {
            reached = node;
            break;
        }
        for (const NationWarCity::Neighbour& entry : node->currentCity->neighbours) {
            if (!entry.city) continue;
            const float gn = node->gn + entry.roadWeight;
            // The parent's total is carried along, so penalties add up: one step at 10000 is
            // allowed, a second brings the total to at least 20000 and is dropped below. With road
            // weights of 5 and distances of 30 and 40, the totals are 35 and then 10 + 40 + 35 =
            // 85.
            const float fn =
                gn + HeuristicCostEstimate(node->currentCity, entry.city, country, start) + node->fn;
            if (fn >= kLimit) continue;
            const auto same = [&entry](const CityNode* n) { return n->currentCity == entry.city; };
            // A city sits in one of the two lists at most; a strictly cheaper total replaces its
            // node, reopening a closed city, and a tie keeps the earlier one.
            if (const auto held = std::find_if(open.begin(), open.end(), same); held != open.end()) {
                if ((*held)->fn <= fn) continue;
                open.erase(held);
            } else if (const auto done = std::find_if(closed.begin(), closed.end(), same);
                       done != closed.end()) {
                if ((*done)->fn <= fn) continue;
                closed.erase(done);
            }
            open.push_back(make({{node, entry}, gn, fn, entry.city}));
        }
        // Looked up again because the pushes and erases above may have invalidated pick.
        open.erase(std::find(open.begin(), open.end(), node));
        closed.push_back(node);
        if (open.empty()) return {};
    }
    std::vector<NationWarCity::Neighbour> path;
    // The start node has no parent and ends the walk, so the path holds one entry per road and
    // leaves out the start.
    for (const CityNode* at = reached; at->parent.cityNode; at = at->parent.cityNode)
        path.push_back(at->parent.neighbour);
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace Vek::Module::NationWar
