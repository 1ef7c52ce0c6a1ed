#pragma once
// The nation-war rank model: the honour lists of the three countries (types 10 to 12)
// with their own entries, kept by the same version rule as the leaderboard's lists, and
// the siege board (cities taken and honour won by each country in the last war). The
// leaderboard model makes and owns it and hands it the replies of those types; the
// board's reply it registers itself.

#include "social/ranklist/RanklistRecords.h"

#include "engine/inject/Signal.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vek::Core {
class PacketManager;
namespace PB {
class S_Leadboard_MyRank_0x601;
class S_Leadboard_Rank_0x600;
class S_NationWar_FinishBoard_0x841;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::NationWar {

// One country's line of the siege board; the totals are the union-war board's.
struct NWSiegeRankVO {
    std::int32_t countryId = 0;
    std::int32_t flage = 0;
    std::int32_t honors = 0;
    std::int32_t siegeNum = 0;
    std::int32_t totalSiegeNum = 0;
    std::int32_t totalHonors = 0;
};

class NWRankModel {
public:
    ~NWRankModel();

    static constexpr std::uint32_t kSiegeType = 1000;
    // Honour lists by country: Shu 11, Wei 10, Wu 12.
    static constexpr std::uint32_t kHonourTypes[] = {11, 10, 12};

    Core::UserData* userData = nullptr;

    // Its own entries: the siege list and the three honour lists.
    void CreatRanklsitBaseVO();
    void OnRanklistRank(const Core::PB::S_Leadboard_Rank_0x600& message);
    void OnMyRank(const Core::PB::S_Leadboard_MyRank_0x601& message);
    Ranklist::ListPtr Find(std::uint32_t type) const;

    // Follows the board's reply on the connection until destroyed.
    void Initialize(Core::PacketManager* packets);
    // Asks for the board: 0 the nation war's, 1 the thousand-people war's.
    void CToSNationWar_Siege(std::uint32_t type);
    void OnMySiegeBoard(const Core::PB::S_NationWar_FinishBoard_0x841& message);
    // None until the first board; best first, equal (cities, honours) sharing a place.
    const std::optional<std::vector<NWSiegeRankVO>>& siegeList() const { return siegeList_; }
    std::int32_t GetTargetTotalCities(std::int32_t country) const;
    std::int32_t GetAlliesTotalCitys(std::int32_t country) const;

    Engine::Signal<> NationWarRankAction;
    Engine::Signal<> NationWarSiegeAction;
    const Ranklist::Menu& ranklsit() const { return ranklsit_; }

private:
    Ranklist::Menu ranklsit_;
    std::optional<std::vector<NWSiegeRankVO>> siegeList_;
    Core::PacketManager* packets_ = nullptr;
};

} // namespace Vek::Module::NationWar
