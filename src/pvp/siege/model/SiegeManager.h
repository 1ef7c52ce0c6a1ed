#pragma once
// The siege's one service: enters a city of the siege map, searches, robs a held plot
// through a PvP battle (type 12, run by the generic battle handler), occupies a free or
// the robbed plot, collects, invites the country or the guild, reads the reports and
// enters or leaves the red city. It mirrors the server's replies into the model, maps
// their result codes to system messages and raises the siege signals.
//
// The occupy countdown starts 0.4 s after the rob reply and runs during the battle; a won
// battle sets it back to 20 s and the offer counts it again from the moment it is shown
// (a battle may outlast the first 20 s).

#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConfigSet.h"
#include "engine/inject/Signal.h"
#include "proto/ConstVarsConfig.h"
#include "pvp/siege/model/SiegeModel.h"
#include "pvp/siege/model/SiegeWords.h"
#include "startup/Manager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class TimeManager;
class UserData;
namespace PB {
class CommonPlayerInfo;
class S_Siege_EnterRes_0x920;
class S_Siege_robRes_0x921;
class S_Siege_SearchRes_0x922;
class S_Siege_InviteRes_0x923;
class S_Siege_RobInfoRes_0x924;
class S_Siege_OccupyRes_0x925;
class S_Siege_OfflineInviate_0x926;
class S_Siege_LeaveRes_0x927;
class S_Siege_ChangeInform_0x928;
class S_Siege_NewReport_0x929;
class S_Siege_Reports_0x930;
class S_Siege_CheckRes_0x931;
class S_Siege_CheckInviateRes_0x932;
class S_Siege_extr_0x934;
class S_Siege_CollectRes_0x935;
class S_Siege_Red_0x936;
class S_Siege_IntoRedRes_0x937;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleExitSignal;
class BattleVO;
} // namespace Vek::Module::Battle
namespace Vek::Module::Chat {
class ChatContentClickSignal;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

// What the service asks of the rest of the client; unset ports do nothing (and read
// none, 0 or false).
struct SiegePorts {
    Core::Hook<void(int id)> showSysmsg{"SiegePorts.showSysmsg"};
    Core::Hook<void(int menu)> openMenu{"SiegePorts.openMenu"};
    Core::Hook<void(int menu)> closeMenu{"SiegePorts.closeMenu"};
    // Opens a window and calls one of its named operations with the arguments.
    Core::Hook<void(int menu, std::string method, std::vector<std::uint32_t> args)> openMenuWith{
        "SiegePorts.openMenuWith"};
    Core::Hook<bool(int menu)> isMenuOpen{
        "SiegePorts.isMenuOpen"}; // unlocked for the player, without a message
    Core::Hook<int(int menu)> menuOpenLevel{"SiegePorts.menuOpenLevel"};
    Core::Hook<bool()> loginAccepted{"SiegePorts.loginAccepted"};
    // siegeStaminaCount of the VIP row of the player's VIP level.
    Core::Hook<int()> vipStaminaCount{"SiegePorts.vipStaminaCount"};
    // The item's full name and its row's type; none when no item can be made.
    Core::Hook<std::optional<std::string>(int itemId)> itemName{"SiegePorts.itemName"};
    Core::Hook<std::optional<int>(int itemId)> itemType{"SiegePorts.itemType"};
};

class SiegeManager : public Core::IModel, public Core::Manager {
public:
    static constexpr int kRobBattle = 12;
    static constexpr int kSiegeMenu = 96, kTipMenu = 143, kInviteMenu = 144, kReplayMenu = 145,
                         kChatMenu = 32;
    static constexpr std::uint32_t kEnter = 0, kToMain = 1, kSearchEnter = 2, kNoticeClosed = 3, kResync = 4;
    static constexpr std::uint32_t kOccupyFree = 0, kOccupyRobbed = 1, kGiveUp = 2;
    static constexpr int kNotEnoughSilver = 11, kLevelTooLow = 23, kNoItemText = 417;
    static constexpr const char* kGrowupMethod = "SetGrowup";
    static constexpr float kBattleOverDelay = 0.4f;

    // The reply whose result codes map to system messages.
    enum class Reply { Enter, Search, Rob, Occupy, Invite, CheckInvite };
    // The system message of a reply's result; 0 for none.
    static int MessageFor(Reply reply, std::uint32_t result);

    static inline Core::Hook<SiegeManager*> instance{"SiegeManager.instance"};

    SiegeManager();
    ~SiegeManager() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Core::TimeManager* timeManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Battle::BattleExitSignal> battleExitSignal;
    std::shared_ptr<Chat::ChatContentClickSignal> chatContentClickSignal;
    // The activity-control signal (activity id, menu id, open); the process-wide one unless set.
    Engine::Signal<int, int, bool>* actStateChange = nullptr;
    SiegePorts ports;
    // Raised when a report list is replaced or grows.
    Engine::Signal<> ReplayListChange;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }
    SiegeModel& Model() { return model_; }
    int flagState() const { return flagState_; }
    const std::vector<SiegeInvite>& inviteList(int type) const {
        return type == 0 ? inviteCountryList : inviteGuildList;
    }
    // Resynchronises after a reconnect (system requests); true: a request went out.
    bool Sync();
    void Clean();
    void gamePause(bool isPause);

    // Constants and names.
    std::span<const std::int32_t> costNumArr() const;
    // The silver of the next search at the search count (the last entry serves higher counts).
    int SearchCost(int searchCount) const;
    int siegeEndurance() const;
    int canCollectSiegeTime() const;
    float GetVipProduction() const;
    std::string getItemName(int itemId);
    std::string getSuffix(int itemId);
    std::string getHouseName(int itemId) const;
    SiegeConfigRow getConfigInfo(std::uint32_t cityId) const;

    // Requests.
    void on_CS_SiegeEnter(std::uint32_t uid);
    void on_CS_SiegeEnter(std::uint32_t id, std::uint32_t color) { on_CS_SiegeEnter(color | id << 16); }
    void on_CS_SiegeSearch();
    void on_CS_SiegeRobInfo(std::uint32_t id, std::uint32_t pos, std::uint32_t city_id);
    void on_CS_SiegeRob(std::uint32_t uid, std::uint32_t pos, std::uint32_t city_id);
    void on_CS_Siege_Occupy(std::uint32_t id, std::uint32_t pos, std::uint32_t type, std::uint32_t state);
    void on_CS_SiegeInvite(std::uint32_t type);
    void on_CS_OfflineInviate();
    void on_CS_SiegeOfflineInviate();
    void on_CS_SiegeCheck();
    void on_CS_SiegeCheckInviate(std::uint32_t uid);
    void on_CS_SiegeCollect();
    void on_CS_Siege_Reports(std::uint32_t flag);
    void on_CS_Siege_Leave();
    void on_CS_Siege_Red_IntoRed(std::uint32_t type);
    void on_CS_Siege_Red_Leave();

    // Server messages and signals.
    void enterRes(const Core::PB::S_Siege_EnterRes_0x920& message);
    void robRes(const Core::PB::S_Siege_robRes_0x921& message);
    void searchRes(const Core::PB::S_Siege_SearchRes_0x922& message);
    void inviteRes(const Core::PB::S_Siege_InviteRes_0x923& message);
    void robInfoRes(const Core::PB::S_Siege_RobInfoRes_0x924& message);
    void occupyRes(const Core::PB::S_Siege_OccupyRes_0x925& message);
    void offlineInviate(const Core::PB::S_Siege_OfflineInviate_0x926& message);
    void leaveRes(const Core::PB::S_Siege_LeaveRes_0x927& message);
    void changeInform(const Core::PB::S_Siege_ChangeInform_0x928& message);
    void newReport(const Core::PB::S_Siege_NewReport_0x929& message);
    void reports(const Core::PB::S_Siege_Reports_0x930& message);
    void checkRes(const Core::PB::S_Siege_CheckRes_0x931& message);
    void checkInviateRes(const Core::PB::S_Siege_CheckInviateRes_0x932& message);
    void extr(const Core::PB::S_Siege_extr_0x934& message);
    void collectRes(const Core::PB::S_Siege_CollectRes_0x935& message);
    void red(const Core::PB::S_Siege_Red_0x936& message);
    void intoRedRes(const Core::PB::S_Siege_IntoRedRes_0x937& message);
    void battleEnd(const Battle::BattleVO& battle);
    // Starts the occupy countdown of the plot being robbed.
    void battleOver();
    void OpenActivity(int actId, int menuId, bool isOpen);
    void OnChatContentClick(const ChatLinkArgs& args);

private:
    void Handlers(bool add);
    void ShowSysmsg(int id) const;
    void ShowResult(Reply reply, std::uint32_t result) const;
    void SendEnterSyncRequests(bool system);
    void SendTarget(std::uint32_t opcode, std::uint32_t cityNumber, std::uint32_t pos, std::uint32_t cityId);
    void AddInvite(std::uint32_t type, SiegeInvite invite);
    std::uint32_t OwnId() const;

    Core::InitState status_ = Core::InitState::None;
    SiegeModel model_;
    SiegeModel::Table siegeConfig_;
    std::shared_ptr<const Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>> constvarConfigset_;
    int flagState_ = 0;
    int resourceNum_ = 0, itemId_ = 0;
    int battleOverCall_ = 0; // the pending delayed battleOver, 0 for none
    std::vector<SiegeInvite> inviteCountryList, inviteGuildList;
    std::string suffix_;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::NationWar
