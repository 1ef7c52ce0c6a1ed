#pragma once
// The red-hero dungeon's one service: builds the chapters from the table, keeps the
// day's tries, sends the unit-state, fight, sweep and purchase requests, starts the
// dungeon's battles (type 29) for the chapter the server accepted, turns results into
// reward rounds for the sweep window, and keeps the mode's home-city entries (hidden
// menus, structure images, the bubble and the red point).
//
// Server words are read within bounds: an info word describes at most 16 units (later
// ones read state 0) and a boss index never leaves the unit's boss list.

#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"
#include "pve/trialdup/TrialDupModel.h"
#include "pve/trialdup/TrialDupSignals.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class PassDaySignal;
class UserData;
class UserInfoChangeSignal;
class UserLevelChangeSignal;
namespace PB {
class S_Battle_Request_0x210;
class S_RedHeroDungeon_BattleRes_0x567;
class S_RedHeroDungeon_BuyRes_0x568;
class S_RedHeroDungeon_CountInfo_0x569;
class S_RedHeroDungeon_InfoRes_0x565;
class S_RedHeroDungeon_StartBattle_0x566;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module::TrialDup {

// What the dungeon asks of the window manager, the item factory and the home city.
// Unset ports do nothing (the item port: no items; canOpenMenu: open).
struct TrialDupPorts {
    Core::Hook<void(int id)> showSysmsg{"TrialDupPorts.showSysmsg"};
    Core::Hook<void(int menuId, std::vector<std::any> parameters)> openMenu{"TrialDupPorts.openMenu"};
    Core::Hook<bool(int menuId)> canOpenMenu{"TrialDupPorts.canOpenMenu"};
    Core::Hook<Inventory::ItemPtr(std::uint64_t word)> makeItem{"TrialDupPorts.makeItem"};
    Core::Hook<void(int menuId)> hideCityMenu{"TrialDupPorts.hideCityMenu"};
    Core::Hook<void(int menuId)> showCityMenu{"TrialDupPorts.showCityMenu"};
    Core::Hook<void(int structure, int image)> cityImage{"TrialDupPorts.cityImage"};
    Core::Hook<int()> citySeason{"TrialDupPorts.citySeason"};
    Core::Hook<void(int menuId, bool on)> cityRedPoint{"TrialDupPorts.cityRedPoint"};
    // The legend equipment's bubble check of structure 15 (it reads isOPenTrialDup and the tries).
    Core::Hook<void()> checkBubble{"TrialDupPorts.checkBubble"};
};

class TrialDupService : public Core::IModel {
public:
    static constexpr int kBattleType = 29;
    static constexpr std::size_t kDailyEntry = 26;
    static constexpr int kOpenLevelConst = 820, kShowLevelConst = 823, kStructure20LevelConst = 1637;
    static constexpr int kSelectMenu = 352, kEntryMenu = 345, kWipeMenu = 355, kVioletMenu = 780,
                         kVioletCollectMenu = 781;
    static constexpr int kStructure15 = 15, kStructure20 = 20;
    static constexpr int kNoTriesMessage = 331, kRefusedMessage = 1102, kBuyRefusedMessage = 406;

    static inline Core::Hook<TrialDupService*> instance{"TrialDupService.instance"};

    TrialDupService();
    ~TrialDupService() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Battle::BattleManager* battleManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Core::UserInfoChangeSignal> userInfoChangeSignal;
    std::shared_ptr<Core::UserLevelChangeSignal> userLevelChangeSignal;
    std::shared_ptr<Core::PassDaySignal> passDaySignal;
    TrialDupPorts ports;
    std::shared_ptr<TrialDupConfigSet> config;
    std::shared_ptr<Core::ConstVarsTable> constVars;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    TrialDupModel& Model() { return model_; }
    Core::ConstVars Consts();

    std::vector<TrialDupVO>& GetTrialDupList();
    TrialDupVO* GetTrialDupVO(std::uint32_t chapterId);
    TrialDupVO* GetBuilDingDupVO(std::uint32_t chapterId);
    bool isOPenTrialDup();
    void SetTrialDupRedPoint();
    void InitializeShowMenuIcon(int oldLevel, int newLevel);

    void SendTrialDupInfo(std::uint32_t chapterId);
    void SendRequestBattle(std::uint32_t count, std::uint32_t chapterId, std::uint32_t unit);
    void SendBuyCount(std::uint32_t count);

    void OnTrialDupInfo(const Core::PB::S_RedHeroDungeon_InfoRes_0x565& message);
    void OnTrialDupStartBattle(const Core::PB::S_RedHeroDungeon_StartBattle_0x566& message);
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void OnTrialDupBattleResult(const Core::PB::S_RedHeroDungeon_BattleRes_0x567& message);
    void OnTrialDupButCount(const Core::PB::S_RedHeroDungeon_BuyRes_0x568& message);
    void OnTrialDupCountInfo(const Core::PB::S_RedHeroDungeon_CountInfo_0x569& message);
    void Handpassday(const std::vector<std::uint64_t>& data);
    void OnAccountInfoChange();
    void InitializeConfig();

    // The chapter whose battle the server accepted and has not started yet.
    const TrialDupVO* RememberedChapter() const { return battleChapter_; }

private:
    TrialDupConfigSet* Config();
    int Level() const;
    void ShowSysmsg(int id);

    Core::InitState status_ = Core::InitState::None;
    TrialDupModel model_;
    TrialDupVO* battleChapter_ = nullptr;
    // A dungeon battle runs; its result's unit waits here for the battle screen's exit.
    bool inBattle_ = false;
    TrialDupUintVO* pendingResult_ = nullptr;
    std::vector<Engine::Subscription> listeners_;
    std::vector<std::shared_ptr<Battle::BattleVO>> battles_;
};

} // namespace Vek::Module::TrialDup
