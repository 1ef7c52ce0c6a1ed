#pragma once
// The client side of the cross-server tournament: mirrors the server's tournament messages
// into the model, sends every tournament request, runs the tournament's count-downs, runs
// its battles and announces each change through GlobalPVPSignal. The server decides every
// outcome.
//
// A type-25 fight runs twice: first headless, reporting its result, then shown with the
// same seed and reporting nothing; only the shown fight's completion marks a fight as
// waiting for the stage-1 window.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "pvp/tournament/model/GlobalPVPModel.h"
#include "pvp/tournament/model/TwinBattle.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class PacketManager;
class TimeManager;
class UserData;
class UserLevelChangeSignal;
namespace PB {
class CommonPlayerInfo;
class S_Battle_Request_0x210;
class S_GlobalPVP_BuyCount_0x708;
class S_GlobalPVP_History_0x706;
class S_GlobalPVP_NewReport_0x704;
class S_GlobalPVP_Reports_0x705;
class S_GlobalPVP_Stage1Info_0x710;
class S_GlobalPVP_Stage1Opponent_0x711;
class S_GlobalPVP_Stage2Group_0x721;
class S_GlobalPVP_Stage2Info_0x720;
class S_GlobalPVP_Stage2RankChange_0x722;
class S_GlobalPVP_Stage3Info_0x730;
class S_GlobalPVP_Stage3Result_0x733;
class S_GlobalPVP_Status_0x700;
class S_GlobalPVP_SupportList_0x702;
class S_GlobalPVP_SupportRank_0x707;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleExitSignal;
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module::NationWar {

// What the service asks of the rest of the client; the wiring fills them, tests set their
// own. An unset port does nothing and answers its neutral value.
struct GlobalPVPPorts {
    // The integer list of a constant (empty when missing).
    Core::Hook<std::vector<int>(int id)> constant{"GlobalPVPPorts.constant"};
    // The menu is unlocked for the player / is on screen.
    Core::Hook<bool(int menu)> menuOpen{"GlobalPVPPorts.menuOpen"};
    Core::Hook<bool(int menu)> menuVisible{"GlobalPVPPorts.menuVisible"};
    // The interface module of a menu is on the back stack; its removal from it.
    Core::Hook<bool(int menu)> menuModuleExists{"GlobalPVPPorts.menuModuleExists"};
    Core::Hook<void(int menu)> removeMenuModule{"GlobalPVPPorts.removeMenuModule"};
    Core::Hook<void(int menu, std::vector<std::any> parameters)> openMenuCache{
        "GlobalPVPPorts.openMenuCache"};
    Core::Hook<void(int menu)> openMenu{"GlobalPVPPorts.openMenu"};
    Core::Hook<void(int structure, int menu, const std::string& asset, int priority)> setBubble{
        "GlobalPVPPorts.setBubble"};
    // Hides (true) or shows again (false) a menu's home-city structure.
    Core::Hook<void(int menu, bool hidden)> hideStructureMenu{"GlobalPVPPorts.hideStructureMenu"};
    Core::Hook<void(int menu, bool shown)> cityRedPoint{"GlobalPVPPorts.cityRedPoint"};
    Core::Hook<void(int id)> sysmsg{"GlobalPVPPorts.sysmsg"};
    // A display item from a packed item word.
    Core::Hook<std::shared_ptr<Inventory::Item>(std::uint64_t word)> makeItem{"GlobalPVPPorts.makeItem"};
};

class GlobalPVPService final : public Core::IModel {
public:
    static constexpr const char* kName = "Vek.Module.NationWar.GlobalPVPService";
    static constexpr int kEntryMenu = 230, kStage2RoundMenu = 233, kKingHouseMenu = 235,
                         kSupportRankMenu = 237, kReportMenu = 238, kStage3ReportMenu = 241,
                         kStage3RegisterMenu = 242;
    static constexpr int kCityStructure = 9;
    static constexpr const char* kNewSeasonBubble = "T_ImperialCity_BubbleIcon16";
    static constexpr const char* kParticipateBubble = "T_ImperialCity_BubbleIcon17";
    static constexpr int kRefreshRefusedMessage = 11;
    static constexpr int kStage2AttackConst = 514, kStage2Round1SupportConst = 521,
                         kStage2Round2SupportConst = 522, kStage3SupportConst = 523, kUnlockLevelConst = 538;
    static constexpr int kBattleTypeShown = 25, kBattleTypePreviewed = 49;
    // The counted-down values, each with its own counter hook.
    enum Counter {
        OpenTime,
        Stage2BattleCD,
        Stage2LeftTime,
        Stage3NextAttack,
        Stage3LeftOpenTime,
        CounterCount
    };

    GlobalPVPService();
    ~GlobalPVPService() override;

    Core::PacketManager* packetManager = nullptr;
    Core::TimeManager* timeManager = nullptr;
    Battle::BattleManager* battleManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Battle::BattleExitSignal> battleExitSignal;
    std::shared_ptr<Core::UserLevelChangeSignal> accountUserLevelChangeSignal;
    GlobalPVPPorts ports;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override { model.Init(); }
    Core::InitState Status() const override { return status_; }

    GlobalPVPModel model;
    // The shown copy of the running type-25 fight, until the next battle request.
    Battle::BattleVO* battleVO2 = nullptr;

    // Requests.
    void SendGlobalPVPStage();
    void SendGlobalPVPRequestInfo();
    void SendGlobalPVPQuit();
    void SendGlobalPVPAddSupport(std::uint32_t playerId);
    void SendGlobalPVPBattle(std::uint32_t index);
    void SendStage1Opponent();
    void SendStage1Refresh();
    void SendStage1VassalList();
    void SendStage1ReportList(int round);
    void SendStage1King();
    void SendGlobalPVPSupportRank();
    void SendGlobalPVPBuyCount(std::uint32_t count);
    void SendStage2Group(std::uint32_t round, std::uint32_t groupId);
    void SendStage2QuitGroup();
    void SendStage3Register();
    void SendStage3Report();

    // Queries and rules.
    bool IsSupportFull() const;
    std::vector<int> Stage2AttackRankInfos() const;
    // Leaves a stage window for the entry window (and the tournament on the server)
    // unless the entry window is on screen or its module is gone.
    void BackToGlobalPVPView();
    bool CounterRegistered(Counter counter) const { return counters_[counter].registered; }
    bool Stage1CDRegistered() const { return cdHook_.registered; }

    // Server messages and signals.
    void OnStatus(const Core::PB::S_GlobalPVP_Status_0x700& message);
    void OnSupportList(const Core::PB::S_GlobalPVP_SupportList_0x702& message);
    void OnNewReport(const Core::PB::S_GlobalPVP_NewReport_0x704& message);
    void OnReports(const Core::PB::S_GlobalPVP_Reports_0x705& message);
    void OnHistory(const Core::PB::S_GlobalPVP_History_0x706& message);
    void OnSupportRank(const Core::PB::S_GlobalPVP_SupportRank_0x707& message);
    void OnBuyCount(const Core::PB::S_GlobalPVP_BuyCount_0x708& message);
    void OnStage1Info(const Core::PB::S_GlobalPVP_Stage1Info_0x710& message);
    void OnStage1Opponent(const Core::PB::S_GlobalPVP_Stage1Opponent_0x711& message);
    void OnStage2Info(const Core::PB::S_GlobalPVP_Stage2Info_0x720& message);
    void OnStage2Group(const Core::PB::S_GlobalPVP_Stage2Group_0x721& message);
    void OnStage2RankChange(const Core::PB::S_GlobalPVP_Stage2RankChange_0x722& message);
    void OnStage3Info(const Core::PB::S_GlobalPVP_Stage3Info_0x730& message);
    void OnStage3Result(const Core::PB::S_GlobalPVP_Stage3Result_0x733& message);
    void onBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void battleEnd(const Battle::BattleVO& battle);
    // The watched copy of a fight ended (completed: it ran to its end, not left).
    void OnBattleEndAction(bool completed);
    void OnGamePause(bool isPause);
    void OnGameRecover();
    void onLvChangeForGlobalPVP(int oldLevel, int newLevel);

private:
    struct Hook {
        Engine::Subscription subscription;
        bool registered = false;
    };

    void Handlers(bool add);
    void ApplyUnlockRule();
    void ApplyCityMark();
    void ShowSysmsg(int id) const;
    int FirstConstant(int id) const;
    std::uint32_t& CounterValue(Counter counter);
    // Takes the counter off and puts it on again, so that it runs once.
    void RestartCounter(Counter counter);
    void StopCounter(Counter counter);
    void OnCounterTick(Counter counter, std::uint32_t seconds);
    void UpdataCd();
    void StopStage1CD();
    PlayerPtr ParsePlayer(const Core::PB::CommonPlayerInfo& info, bool withHeroes) const;
    void FillPlayers(std::vector<PlayerPtr>& list, const std::vector<Core::PB::CommonPlayerInfo>& infos,
                     bool withHeroes) const;
    std::uint32_t OwnPlayerId() const;
    void OpenMenuCache(int menu, std::vector<std::any> parameters = {}) const;

    Core::InitState status_ = Core::InitState::None;
    TwinBattle twin_;
    std::array<Hook, CounterCount> counters_;
    Hook cdHook_;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::NationWar
