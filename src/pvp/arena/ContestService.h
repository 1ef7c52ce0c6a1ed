#pragma once
// The ranked arena's client service: keeps the arena state in its ContestModel, sends
// the arena requests (0x410-0x418) and handles their replies, starts the arena's own
// battles (type 48) and follows the exit of those the generic preview handler runs
// (type 10), and tells the arena windows about new opponents, reports and states.
//
// A type-48 battle reports its quit both on its own record and on the battle-exit
// signal; the exit is counted once, for the battle that is still running.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "pvp/arena/ContestModel.h"
#include "pvp/arena/ContestTables.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class PassDaySignal;
class UserData;
class VipDataChangeSignal;
namespace PB {
class CommonPlayerInfo;
class S_Battle_Request_0x210;
class S_Contest_BuyCount_0x412;
class S_Contest_ChangeOpponent_0x416;
class S_Contest_Challenge_0x411;
class S_Contest_History_0x418;
class S_Contest_Info_0x410;
class S_Contest_InfoChange_0x417;
class S_Contest_NewReport_0x413;
class S_Contest_Rank_0x415;
class S_Contest_Reports_0x414;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleExitSignal;
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module::NationWar {

using PlayerList = std::vector<std::shared_ptr<CommonUI::CommonPlayer>>;

class ContestListChangeSignal : public Engine::Signal<PlayerList, int, bool> {};
class ContestReplayListChangeSignal : public Engine::Signal<> {};
class ContestNewReplayChangeSignal : public Engine::Signal<> {};

// What the arena asks of the window manager, the item windows and the account. Unset
// ports do nothing (the balances read 0).
struct ContestPorts {
    Core::Hook<void(int id)> showSysmsg{"ContestPorts.showSysmsg"};
    // The arena window (menu 118).
    Core::Hook<void()> openArena{"ContestPorts.openArena"};
    // The item-get window (menu 80) with the item words of a battle's end.
    Core::Hook<void(const std::vector<std::uint64_t>& words)> showItems{"ContestPorts.showItems"};
    Core::Hook<std::int64_t()> silver{"ContestPorts.silver"};
};

class ContestService : public Core::IModel {
public:
    static constexpr int kContestPvP = 10, kContestPvP2 = 48;
    static constexpr int kArenaMenu = 118;
    static constexpr std::size_t kHistoryMinimum = 3;

    static inline Core::Hook<ContestService*> instance{"ContestService.instance"};

    ContestService();
    ~ContestService() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Battle::BattleManager* battleManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Core::PassDaySignal> passsig;
    std::shared_ptr<Core::VipDataChangeSignal> vipDataChange;
    std::shared_ptr<Battle::BattleExitSignal> battleExitSignal;
    ContestPorts ports;
    // Fetched on first use; tests may set them before.
    std::shared_ptr<Core::ConstVarsTable> constTable;

    ContestListChangeSignal ListChange;
    ContestReplayListChangeSignal ReplayListChange;
    ContestNewReplayChangeSignal NewReplayChange;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override { inBattle = false; }
    Core::InitState Status() const override { return status_; }

    ContestModel& model();
    const ContestRankTable* rankConfig();
    void rankConfig(std::shared_ptr<ContestRankTable> table) { rankConfig_ = std::move(table); }

    void RequestContestInfo();
    void OpenContestView();
    void RequestChallenges(std::uint32_t playerId, std::function<void()> onComplete);
    void RequestBuyCount(std::function<void()> onComplete);
    void RequestReport();
    void RequestRank(std::function<void(const PlayerList&)> onComplete, int team);
    void RequestChangeOpponent();
    void RequestHistory(std::function<void(const PlayerList&)> onComplete);

    const PlayerList& playerInfos() const { return playerInfos_; }
    const PlayerList& ContestRankVOs() const { return rankVOs_; }
    const PlayerList& history() const { return history_; }
    // The rank list of the stored version filtered to a team (params2 bits 0-1).
    PlayerList RanksOfTeam(int team) const;
    bool inBattle = false;

    // Handlers, public for the tests.
    void contestInfo(const Core::PB::S_Contest_Info_0x410& message);
    void contsetStateChange(const Core::PB::S_Contest_InfoChange_0x417& message);
    void contestChangeOpponent(const Core::PB::S_Contest_ChangeOpponent_0x416& message);
    void contestNewReport(const Core::PB::S_Contest_NewReport_0x413& message);
    void contestReports(const Core::PB::S_Contest_Reports_0x414& message);
    void onBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void battleEnd(Battle::BattleVO& battle);
    void HandlePassday(const std::vector<std::uint64_t>& data);
    void OnChallengeReply(const Core::PB::S_Contest_Challenge_0x411& message);
    void OnBuyCountReply(const Core::PB::S_Contest_BuyCount_0x412& message);
    void OnRankReply(const Core::PB::S_Contest_Rank_0x415& message);
    void OnHistoryReply(const Core::PB::S_Contest_History_0x418& message);
    // Reads `status` of an info reply for the opening of the arena window.
    void OnOpenReply(const Core::PB::S_Contest_Info_0x410& message);

private:
    // Opponents come with their heroes at their level; the ranking and the history,
    // which show names and ranks only, come without.
    PlayerList ParsePlayers(const std::vector<Core::PB::CommonPlayerInfo>& records, bool withHeroes) const;
    void ShowSysmsg(int id);
    template <class M>
    void Drop();

    Core::InitState status_ = Core::InitState::None;
    std::unique_ptr<ContestModel> model_;
    std::shared_ptr<ContestRankTable> rankConfig_;
    PlayerList playerInfos_;
    PlayerList rankVOs_;
    PlayerList history_;
    std::shared_ptr<Battle::BattleVO> battlevo;
    // The completions of the pending one-shot replies.
    std::function<void()> challengeDone_;
    std::function<void()> buyDone_;
    std::function<void(const PlayerList&)> rankDone_;
    std::function<void(const PlayerList&)> historyDone_;
    int rankTeam_ = 0;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::NationWar
