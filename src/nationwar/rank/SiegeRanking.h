#pragma once
// The order of the countries on the siege board. In the normal war each country stands
// alone with the place the server's board gave it; in the union war the two allies
// against the target country count as one side, their cities and honours summed, and
// the side with more cities (more honours when the cities tie) ranks first. Allies
// always share a place.

#include "social/ranklist/NWRankModel.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vek::Module::NationWar {

struct SiegeRanking {
    // A target above this is no target: the normal war.
    static constexpr std::int32_t kLastCountry = 2;

    static bool HasTarget(std::int32_t target) { return target <= kLastCountry; }
    // The honours of every country that is not the target.
    static std::int32_t GetAlliesTotalHonors(const std::vector<NWSiegeRankVO>& list, std::int32_t target);
    // Fills the totals and places of a union-war board; a normal board stays as it is.
    static void SigeRank(std::vector<NWSiegeRankVO>& list, std::int32_t target, std::int32_t alliesCities,
                         std::int32_t alliesHonors);
    // The ally fighting beside an entry: the last country in the list that is neither
    // the target nor the entry's own.
    static std::optional<std::int32_t> Partner(const NWSiegeRankVO& entry,
                                               const std::vector<NWSiegeRankVO>& list, std::int32_t target);
};

} // namespace Vek::Module::NationWar
