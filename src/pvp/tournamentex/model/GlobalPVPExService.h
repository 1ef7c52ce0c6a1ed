#pragma once
// The client side of the second cross-server tournament: mirrors its server messages into
// the model, sends its requests, keeps the home-city entry in step with the opening
// state, counts down the stage-2 attack time and the attack cool-down, runs the type-30
// fights (headless and reporting, then shown with the same seed) and brings the player
// back to the entry window on a change of stage, a pause or a recover.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "pvp/tournament/model/TwinBattle.h"
#include "pvp/tournamentex/model/GlobalPVPExModel.h"

#include <any>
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
namespace PB {
class CommonPlayerInfo;
class S_Battle_Request_0x210;
class S_Globalpvpex_Attack_0x748;
class S_Globalpvpex_FlowerItem_0x753;
class S_Globalpvpex_History_0x755;
class S_Globalpvpex_Register_0x743;
class S_Globalpvpex_Report_0x742;
class S_Globalpvpex_Stage2Info_0x745;
class S_Globalpvpex_Status_0x740;
class S_Globalpvpex_SubGroupInfo_0x746;
class S_Globalpvpex_SupportList_0x752;
class S_Globalpvpex_SupportRank_0x750;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleManager;
}
namespace Vek::Module::Inventory {
class Item;
}

namespace Vek::Module::NationWar {

// What the service asks of the rest of the client; the wiring fills them, tests set their
// own. An unset port does nothing and answers its neutral value.
struct GlobalPVPExPorts {
    // A constant's integer list / text (empty when missing).
    Core::Hook<std::vector<int>(int id)> constant{"GlobalPVPExPorts.constant"};
    Core::Hook<std::string(int id)> constantText{"GlobalPVPExPorts.constantText"};
    Core::Hook<bool(int menu)> menuOpen{"GlobalPVPExPorts.menuOpen"};
    Core::Hook<bool(int menu)> menuVisible{"GlobalPVPExPorts.menuVisible"};
    Core::Hook<bool(int menu)> menuModuleExists{"GlobalPVPExPorts.menuModuleExists"};
    Core::Hook<void(int menu)> removeMenuModule{"GlobalPVPExPorts.removeMenuModule"};
    Core::Hook<void(int menu, std::vector<std::any> parameters)> openMenuCache{
        "GlobalPVPExPorts.openMenuCache"};
    Core::Hook<void(int menu)> openMenu{"GlobalPVPExPorts.openMenu"};
    Core::Hook<void(int structure, int menu, const std::string& asset, int priority)> setBubble{
        "GlobalPVPExPorts.setBubble"};
    Core::Hook<void(int menu, bool hidden)> hideStructureMenu{"GlobalPVPExPorts.hideStructureMenu"};
    Core::Hook<void(int menu, bool shown)> cityRedPoint{"GlobalPVPExPorts.cityRedPoint"};
    Core::Hook<std::shared_ptr<Inventory::Item>(std::uint64_t word)> makeItem{"GlobalPVPExPorts.makeItem"};
    // The item window titled with the text, listing the items.
    Core::Hook<void(int titleText, std::vector<std::shared_ptr<Inventory::Item>> items)> showItems{
        "GlobalPVPExPorts.showItems"};
};

class GlobalPVPExService final : public Core::IModel {
public:
    static constexpr const char* kName = "Vek.Module.NationWar.GlobalPVPExService";
    static constexpr int kEntryMenu = 360, kKingHallMenu = 362, kReportMenu = 365, kSubGroupMenu = 366,
                         kSupportRankMenu = 367;
    static constexpr int kCityStructure = 9;
    static constexpr const char* kNewTermBubble = "T_ImperialCity_BubbleIcon16";
    static constexpr const char* kParticipateBubble = "T_ImperialCity_BubbleIcon17";
    static constexpr int kBattleType = 30, kFlowerItemsTitle = 129;
    static constexpr int kMainGroupNamesConst = 541, kSubGroupNamesConst = 542, kQuizMaxConst = 543,
                         kAttackMaxConst = 544, kFlowerMaxConst = 545, kTipsConst = 546,
                         kFlowerGoldConst = 519;

    GlobalPVPExService() = default;
    ~GlobalPVPExService() override;

    Core::PacketManager* packetManager = nullptr;
    Core::TimeManager* timeManager = nullptr;
    Battle::BattleManager* battleManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    GlobalPVPExPorts ports;
    GlobalPVPExModel model;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override { model.Init(); }
    Core::InitState Status() const override { return status_; }

    // Requests; every group id is a group word.
    void SendGlobalPVPExEnter();
    void SendGlobalPVPExExit();
    void SendGlobalPVPExRegister();
    void SendGlobalPVPExReport(std::uint32_t groupId);
    void SendGlobalPVPExSubGroupInfo(std::uint32_t groupId);
    void SendGlobalPVPExSubGroupExit(std::uint32_t groupId);
    void SendGlobalPVPExAttack(std::uint32_t playerId);
    void SendGlobalPVPExSupportRank(std::uint32_t mtype, std::uint32_t groupId);
    void SendGlobalPVPExAddSupport(std::uint32_t playerId, std::uint32_t mtype);
    void SendGlobalPVPExHistory();

    // Constants: names split at ","; a missing one reads as empty or 0.
    std::vector<std::string> MainGroupNames() const;
    std::vector<std::string> SubGroupNames() const;
    std::vector<int> QuizMaxCounts() const;
    int AttackMaxCount() const { return FirstConstant(kAttackMaxConst); }
    int FlowerMaxCount() const { return FirstConstant(kFlowerMaxConst); }
    std::string TipsInfo() const;
    int FlowerGoldCount() const { return FirstConstant(kFlowerGoldConst); }
    // The bet limit of a stage: 0 (no bet) when the constant lacks its value.
    int QuizMaxCount(int stage) const;

    static int GetRoundBySubGroupId(int subGroupId) { return GlobalPVPExModel::RoundOfSubGroup(subGroupId); }
    // Back to the entry window, unless it is on screen or its module has left the stack.
    void BackToGlobalPVPExEntry();
    bool Stage2CounterHooked() const { return stage2Hook_.hooked; }
    bool BattleCDCounterHooked() const { return cdHook_.hooked; }

    // Server messages and signals.
    void OnGlobalPVPExStatus(const Core::PB::S_Globalpvpex_Status_0x740& message);
    void OnGlobalPVPExReport(const Core::PB::S_Globalpvpex_Report_0x742& message);
    void OnGlobalPVPExStage2Info(const Core::PB::S_Globalpvpex_Stage2Info_0x745& message);
    void OnGlobalPVPExSubGroupInfo(const Core::PB::S_Globalpvpex_SubGroupInfo_0x746& message);
    void OnGlobalPVPExSubGroupExit();
    void OnGlobalPVPExSupportRank(const Core::PB::S_Globalpvpex_SupportRank_0x750& message);
    void OnGlobalPVPExSupportList(const Core::PB::S_Globalpvpex_SupportList_0x752& message);
    void OnGlobalPVPExFlowerItem(const Core::PB::S_Globalpvpex_FlowerItem_0x753& message);
    void OnGlobalPVPExHistory(const Core::PB::S_Globalpvpex_History_0x755& message);
    void onBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void OnGlobalPVPExRegister(const Core::PB::S_Globalpvpex_Register_0x743& message);
    void OnGlobalPVPExAttack(const Core::PB::S_Globalpvpex_Attack_0x748& message);
    // The per-second counters of the attack start and the battle cool-down (delta seconds).
    void OnStage2TimeCounter(std::uint32_t delta);
    void OnBattleCDCounter(std::uint32_t delta);
    void OnGamePause(bool isPause);
    void OnGameRecover() { BackToGlobalPVPExEntry(); }

    // The shown copy of the running type-30 fight, until the next battle request.
    Battle::BattleVO* battleVO2 = nullptr;

private:
    // A value counted down by the per-second counter; the hook goes once the value is spent.
    struct CountdownHook {
        Engine::Subscription subscription;
        bool hooked = false;
    };

    void Handlers(bool add);
    void Hook(CountdownHook& hook, void (GlobalPVPExService::*counter)(std::uint32_t));
    // Spends delta of value; once it is spent the value is 0 and the hook goes.
    static void CountDown(CountdownHook& hook, std::uint32_t& value, std::uint32_t delta);
    static void Unhook(CountdownHook& hook);
    void ApplyCityEntry();
    int FirstConstant(int id) const;
    GlobalPVPExModel::PlayerPtr ParsePlayer(const Core::PB::CommonPlayerInfo& info, bool withHeroes) const;
    std::uint32_t OwnPlayerId() const;
    bool MenuVisible(int menu) const { return ports.menuVisible && ports.menuVisible(menu); }
    void OpenMenu(int menu) const;

    Core::InitState status_ = Core::InitState::None;
    CountdownHook stage2Hook_, cdHook_;
    TwinBattle twin_;
};

} // namespace Vek::Module::NationWar
