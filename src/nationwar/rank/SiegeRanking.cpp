/*
 * Works out the order and places of a union-war board. SigeRank gives both allies the same totals,
 * sorts by them and then numbers the sides, while Partner finds the other ally for a row's text.
 */
#include "nationwar/rank/SiegeRanking.h"

#include <algorithm>

namespace Vek::Module::NationWar {

std::int32_t SiegeRanking::GetAlliesTotalHonors(const std::vector<NWSiegeRankVO>& list, std::int32_t target) {
    std::int32_t total = 0;
    for (const NWSiegeRankVO& entry : list)
        if (entry.countryId != target) total += entry.honors;
    return total;
}

void SiegeRanking::SigeRank(std::vector<NWSiegeRankVO>& list, std::int32_t target, std::int32_t alliesCities,
                            std::int32_t alliesHonors) {
    if (!HasTarget(target)) return;
    bool tiedOnCities = false;
    for (NWSiegeRankVO& entry : list) {
        const bool isTarget = entry.countryId == target;
        // Each ally carries the side's totals, so the two compare equal and only the country id
        // orders them.
        entry.totalSiegeNum = isTarget ? entry.siegeNum : alliesCities;
        entry.totalHonors = isTarget ? entry.honors : alliesHonors;
        if (isTarget && alliesCities == entry.siegeNum) tiedOnCities = true;
    }
    std::stable_sort(list.begin(), list.end(), [](const NWSiegeRankVO& a, const NWSiegeRankVO& b) {
        if (a.totalSiegeNum != b.totalSiegeNum) return a.totalSiegeNum > b.totalSiegeNum;
        if (a.totalHonors != b.totalHonors) return a.totalHonors > b.totalHonors;
        return a.countryId < b.countryId;
    });
    // Places rise only when the key changes. Allies with 5 cities against a target with 4 get 1, 1
    // and the target 2. At 5 cities each, honours become the key; if those tie too, all three
    // share place 1. The empty `lastKey` differs from any number, so counting starts at 1.
    std::int32_t rank = 0;
    std::optional<std::int32_t> lastKey;
    for (NWSiegeRankVO& entry : list) {
        const std::int32_t key = tiedOnCities ? entry.totalHonors : entry.totalSiegeNum;
        if (key != lastKey) {
            ++rank;
            lastKey = key;
        }
        entry.flage = rank;
    }
}

std::optional<std::int32_t> SiegeRanking::Partner(const NWSiegeRankVO& entry,
                                                  const std::vector<NWSiegeRankVO>& list,
                                                  std::int32_t target) {
    std::optional<std::int32_t> partner;
    // Runs to the end without stopping, so the last match wins: with target 0 and entry 1 in a
    // list of 0, 1 and 2, the partner is 2.
    for (const NWSiegeRankVO& other : list)
        if (other.countryId != target && other.countryId != entry.countryId) partner = other.countryId;
    return partner;
}

} // namespace Vek::Module::NationWar
