#pragma once
// Sends the nobility requests and handles the nobility messages (0x400-0x409) and the
// leaderboard replies of the countries' nobility ranks (0x600 of type 0x100 + country).
// It lives on the client root from start-up to shut-down, so salary and daily words
// reach the model whichever window is open.

#include "core/Hook.h"
#include "pvp/nobility/NobilityModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {
class PacketManager;
class PassDaySignal;
class UserData;
class VipDataChangeSignal;
namespace PB {
class CommonPlayerInfo;
class S_Leadboard_Rank_0x600;
class S_Nobility_AttackFail_0x402;
class S_Nobility_AttackResult_0x403;
class S_Nobility_BuyCount_0x409;
class S_Nobility_Info_0x400;
class S_Nobility_List_0x401;
class S_Nobility_ReplayList_0x404;
class S_Nobility_ResetCD_0x406;
class S_Nobility_Salary_0x407;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::NationWar {

// What the manager asks of the rest of the client; unset ports do nothing.
struct NobilityPorts {
    Core::Hook<void(int id)> showSysmsg{"NobilityPorts.showSysmsg"};
    // An OK/cancel system message with one argument; `ok` runs on confirmation.
    Core::Hook<void(int id, std::string arg, std::function<void()> ok)> confirm{"NobilityPorts.confirm"};
    // The iron currency's harvest total and the seconds since its last gain.
    Core::Hook<void(int total)> setTotalGain{"NobilityPorts.setTotalGain"};
    Core::Hook<void(int seconds)> setLastGain{"NobilityPorts.setLastGain"};
    // The hero ids fighting for a computer holder: one per troop of the legion.
    Core::Hook<std::vector<std::uint32_t>(int legionId)> legionHeroes{"NobilityPorts.legionHeroes"};
};

class NobilityManager {
public:
    static constexpr std::uint32_t kRankType = 0x100;
    static constexpr std::uint64_t kNpcMark = 0x100000;

    NobilityManager(Core::PacketManager* packets, NobilityModel& model, std::shared_ptr<Core::UserData> user);
    ~NobilityManager();
    NobilityManager(const NobilityManager&) = delete;
    NobilityManager& operator=(const NobilityManager&) = delete;

    NobilityPorts ports;
    const std::shared_ptr<Core::UserData>& user() const { return user_; }

    // Registers the handlers and the daily listeners.
    void Start(Core::PassDaySignal* passDay, Core::VipDataChangeSignal* vipData);

    void SendNobilityInfo();
    void SendNobilityList(std::shared_ptr<NobilityHouseVO> house, bool force,
                          std::function<void(NobilityHouseVO&)> onComplete);
    void SendNobilityAttack(int position);
    void SendNobilityReplayList();
    void SendResetCD();
    void SendNobilityBuyCount();
    void SendNobilityRank(std::uint32_t faction, std::uint32_t version);

    static bool IsComputerHolder(std::uint64_t info) { return (info & ~std::uint64_t{0xFFFFF}) == kNpcMark; }

    void OnInfo(const Core::PB::S_Nobility_Info_0x400& message);
    void OnList(const Core::PB::S_Nobility_List_0x401& message);
    void OnAttackFail(const Core::PB::S_Nobility_AttackFail_0x402& message);
    void OnAttackResult(const Core::PB::S_Nobility_AttackResult_0x403& message);
    void OnReplayList(const Core::PB::S_Nobility_ReplayList_0x404& message);
    void OnRank(const Core::PB::S_Leadboard_Rank_0x600& message);
    void OnResetCD(const Core::PB::S_Nobility_ResetCD_0x406& message);
    void OnSalary(const Core::PB::S_Nobility_Salary_0x407& message);
    void OnBuyCount(const Core::PB::S_Nobility_BuyCount_0x409& message);
    void OnDaily(const std::vector<std::uint64_t>& data);

private:
    std::shared_ptr<CommonUI::CommonPlayer> Holder(const Core::PB::CommonPlayerInfo& record,
                                                   const NobilityConfig* row) const;
    void ShowSysmsg(int id);

    Core::PacketManager* packets_;
    NobilityModel& model_;
    std::shared_ptr<Core::UserData> user_;
    bool started_ = false;
    std::vector<Engine::Subscription> listeners_;
    // The house whose list was asked for, and what to do with it.
    std::shared_ptr<NobilityHouseVO> pendingHouse_;
    std::function<void(NobilityHouseVO&)> pendingList_;
};

} // namespace Vek::Module::NationWar
