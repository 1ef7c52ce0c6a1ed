/*
 * Answers questions about a city from its record and a context the caller fills in, keeping no
 * state of its own. Only InvalidateGatheringCalls writes to the record, and a call it marks then
 * fails IsCallValid and loses its marker.
 */
#include "nationwar/map/NationWarCityRules.h"

namespace Vek::Module::NationWar {

bool IsCallValid(const CallPtr& call) { return call && !call->inValid(); }

std::optional<int> CallMarkerIndex(const NationWarCityVO& city, const CityRuleContext& war) {
    if (war.isCapital) return std::nullopt;
    const auto first = [](std::initializer_list<std::pair<const CallPtr*, int>> order) -> std::optional<int> {
        // The order of each list is its priority: with both a valid group and a valid SOS call, a
        // foreign non-target city in the union war shows 2, an own one 1.
        for (const auto& [call, index] : order)
            if (IsCallValid(*call)) return index;
        return std::nullopt;
    };
    if (war.thpOpen) return first({{&city.campsVO, 3}, {&city.kingVO, 4}});
    if (!war.isOpenNW && Index(city.owner) != war.targetCountry) {
        if (Index(city.owner) == war.ownFaction)
            return first({{&city.callVO, 0}, {&city.groupVO, 1}, {&city.sosVO, 5}});
        return first({{&city.sosVO, 2}, {&city.callVO, 0}, {&city.groupVO, 1}});
    }
    return first({{&city.callVO, 0}, {&city.groupVO, 1}});
}

bool CanRushCity(const NationWarCityVO& city, bool unitCanRush, bool isNeighbour,
                 const CityRuleContext& war) {
    if (!unitCanRush || !isNeighbour || Index(city.owner) == war.ownFaction) return false;
    // In the union war only the target country's cities qualify, unless the own country is itself
    // the target.
    const bool anyEnemy = war.isOpenNW || war.ownFaction == war.targetCountry;
    return anyEnemy || Index(city.owner) == war.targetCountry;
}

void InvalidateGatheringCalls(NationWarCityVO& city) {
    for (CallPtr* call : {&city.callVO, &city.groupVO, &city.campsVO, &city.kingVO})
        if (*call) (*call)->Invalidate();
}

} // namespace Vek::Module::NationWar
