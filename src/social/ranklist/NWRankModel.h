#pragma once
// The nation-war rank model as far as the leaderboard needs it: the honour lists of
// the three countries (types 10 to 12) with their own entries, kept by the same
// version rule as the leaderboard's lists. The leaderboard model makes and owns it and
// hands it the replies of those types; the nation-war window that reads them comes
// with the nation war.

#include "social/ranklist/RanklistRecords.h"

#include <cstdint>

namespace Vek::Core::PB {
class S_Leadboard_MyRank_0x601;
class S_Leadboard_Rank_0x600;
} // namespace Vek::Core::PB

namespace Vek::Module::NationWar {

class NWRankModel {
public:
    static constexpr std::uint32_t kSiegeType = 1000;
    // Honour lists by country: Shu 11, Wei 10, Wu 12.
    static constexpr std::uint32_t kHonourTypes[] = {11, 10, 12};

    Core::UserData* userData = nullptr;

    // Its own entries: the siege list and the three honour lists.
    void CreatRanklsitBaseVO();
    void OnRanklistRank(const Core::PB::S_Leadboard_Rank_0x600& message);
    void OnMyRank(const Core::PB::S_Leadboard_MyRank_0x601& message);
    Ranklist::ListPtr Find(std::uint32_t type) const;
    const Ranklist::Menu& ranklsit() const { return ranklsit_; }

private:
    Ranklist::Menu ranklsit_;
};

} // namespace Vek::Module::NationWar
