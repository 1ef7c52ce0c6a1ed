#pragma once
// The state behind the city battle screen for the city where the own unit stands: which
// countries attack and defend it, how many players each side has, the own side, the
// parties the player may target, the reported fights, the news for the two rollers, the
// match cool-down and the kind of the last ownership change.

#include "nationwar/citybattle/SiegeFights.h"
#include "nationwar/map/NationWarCountdown.h"
#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/Hook.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {
class UserData;
}
namespace Vek::Module::Sysmsg {
class SysmsgTable;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class NationWarStatus;

struct SiegeCountryVO {
    int faction = 0;
    int playerNum = 0;
    Side side = Side::Attack;
};
using SiegeCountryPtr = std::shared_ptr<SiegeCountryVO>;

struct NationWarMatchBattle {
    std::shared_ptr<CommonUI::CommonPlayer> enemy;
    std::string msg;
    int damage = 0;
    bool isWin = false;
};

// A news message as queued: `type` is already the system-message id (server type + 560).
struct NationWarNews {
    int type = 0;
    std::vector<std::string> sParams;
    std::vector<std::uint32_t> iParams;
};

// The fights of the city (`SiegeFights`) are what the city battle screen's stage plays out.
class NationWarSiegeModel : public SiegeFights {
public:
    static constexpr int NSIDES = 2, NROWS = 3, NROWPLAYERS = 4;
    static constexpr std::size_t kNewsCap = 10;
    static const std::array<MatchPattern, 15>& kMatchPatterns;

    NationWarSiegeModel();
    ~NationWarSiegeModel();

    UI::Hook OnPlayerNumsChange, OnOwerChange, OnCityChange, OnBKingHPChange, OnPreviewClose;
    UI::Multicast<int, int> OnAtkBarResponse;

    bool IsOpenNW = true;
    Core::UserData* userData = nullptr;
    NationWarStatus* nationWarStatus = nullptr;
    const Sysmsg::SysmsgTable* sysmsgConfigSet = nullptr;
    CityPtr cityVO;
    std::vector<SiegeCountryPtr> atkCountries, defCountries, enemyCountries;
    std::deque<NationWarNews> pendingNews, pendingWorldNews;
    std::vector<NationWarMatchBattle> matchBattles;
    std::deque<std::string> matchMessages;
    bool debugLock = false;
    OwnerChangeType ownerChange = OwnerChangeType::None;
    int ownerChangeCity = -1;

    void ChangeCity(CityPtr next);
    void Reset();
    void ResetCountries();
    void SetNormalCountries();
    void SetUnionCountries();
    void ResetTotalPlayerNums();
    void OnCityVOChange();
    void OnChangeOwner();
    void OnBarStatusChange();
    OwnerChangeType SetNormalOwner() const;
    OwnerChangeType SetUnionOwner();
    int GetAllyId(int country);
    bool IsMyAlly(int country);
    int GetEnemeyCount() const;
    std::vector<SiegeCountryPtr> getSelectEnmeyList() const;
    float atkCd() const;
    void atkCd(float seconds);
    // Adds a news message to a queue, dropping the oldest once it holds ten.
    static void Enqueue(std::deque<NationWarNews>& queue, NationWarNews news);
    std::string FormatNews(const NationWarNews& news) const;
    std::vector<std::string> FormatNewsHuge(const NationWarNews& news) const;

private:
    int SelfCountry() const;
    int TargetCountry() const;
    void Unbind();
    std::vector<int> allyList_;
    bool allyListTaken_ = false;
    NationWarCountdown atkCd_;
    int vochangeId_ = 0, ownerId_ = 0;
};

} // namespace Vek::Module::NationWar
