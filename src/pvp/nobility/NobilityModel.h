#pragma once
// The nobility state of the client: the rank table (shared by every feature that shows
// a player's rank), the day's attempts, the harvest, the attack cool-down on the
// device's clock, the three countries' rank lists and the reports by side. One
// instance, reachable through Instance once constructed.
//
// A lord without a row of the table has no rank texts, salary or bar: every lookup
// answers nothing and the callers show empty values.

#include "battle/core/record/CommonReplayVO.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"
#include "items/core/ItemNum.h"
#include "pvp/nobility/NobilityTables.h"
#include "widgets/icons/PlayerNeighbours.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class UserData;
} // namespace Vek::Core

namespace Vek::Module::NationWar {

using PlayerArray = std::vector<std::shared_ptr<CommonUI::CommonPlayer>>;

// The rank list of one country.
class NobilityRankListVO {
public:
    Engine::Signal<> onChange;
    bool isValid = false;
    bool isChanged = false;
    std::uint32_t faction = 0;
    std::uint32_t version = 0;
    PlayerArray players;
};

// One house as the city and the house window see it; a holder's index is the position
// sent when attacking him.
struct NobilityHouseVO {
    const NobilityConfig* config = nullptr;
    std::uint32_t faction = 0;
    PlayerArray players;
};

class NobilityModel : public Core::IModel, public CommonUI::INobilityModel {
public:
    static constexpr std::size_t kFactions = 3;
    static constexpr int kSpeedUpConst = 103, kBuyTimesConst = 106;
    static constexpr int kDefaultBuyCost = 10;
    // The item the salary is paid in (iron).
    static constexpr int kSalaryItem = 20005;

    static inline Core::Hook<NobilityModel*> Instance{"NobilityModel.Instance"};

    NobilityModel();
    ~NobilityModel() override;

    Core::ConfigManager* cm = nullptr;
    std::shared_ptr<Core::UserData> userData;
    // Fetched at Initialize; tests may set them before.
    std::shared_ptr<NobilityConfigTable> nobilityConfigs;
    std::shared_ptr<Core::ConstVarsTable> constTable;

    void Inject(Engine::Injector& injector);
    // The post-construction step: the model becomes the rank table behind every name.
    void Ctor();
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status; }

    // The row of the lord for the account's merged-server value; none without one.
    const NobilityConfig* GetNobilityRow(std::uint32_t lord) const;
    // The rank as player records read it (CommonPlayer).
    std::shared_ptr<const CommonUI::NobilityConfig> GetNobilityConfig(std::uint32_t lord) const override;
    std::string StepToString(std::int32_t step) const override;
    // The row's reward items, filled by WaitForItemReady; empty for a missing row.
    const std::vector<Inventory::ItemNum>& rewardItems(const NobilityConfig* row) const;
    void WaitForItemReady();
    int LookupBuyTimeCost() const;

    // Seconds of cool-down left: the stored value minus the whole seconds since it was
    // set (negative once over).
    int attackCD() const;
    void attackCD(int seconds);
    // Decodes a count word: total bits 0-6, left 7-13, bought 14 and up.
    void ProcessCount(std::uint32_t count, bool notify);

    std::vector<int> buyTimeCosts;
    int speedUpCost = 0;
    int totalTimes = 0, leftTimes = 0, boughtTimes = 0;
    std::uint32_t totalHarvest = 0;
    std::uint32_t newReplays = 0;
    double cdTimestamp = 0.0;
    std::array<std::shared_ptr<NobilityRankListVO>, kFactions> rankLists;
    std::array<std::vector<std::shared_ptr<Battle::CommonReplayVO>>, 2> replayLists;
    std::function<void()> OnInfoChanged;
    std::function<void()> OnReplayChanged;
    Core::InitState status = Core::InitState::None;

private:
    std::uint32_t MergedValue() const;

    int attackCD_ = 0;
    std::map<std::uint32_t, std::vector<Inventory::ItemNum>> rewardItems_;
    mutable std::map<std::uint32_t, std::shared_ptr<const CommonUI::NobilityConfig>> views_;
};

} // namespace Vek::Module::NationWar
