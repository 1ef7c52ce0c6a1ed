#pragma once
// The tower's one service: mirrors the server's tower state in its model, sends the
// level-info, fight, card-purchase and rank-list requests, starts the tower battle
// (type 31) the server asks for, shows a floor's rewards in the reward-list popup,
// keeps the tower's entry on home-city structure 14 (menu 385 and its bubble) and takes
// the kit points of the daily reset.
//
// Server values are read within bounds: a bought card outside positions 1 to 8 is
// ignored, and a closed tower's entry is hidden whichever message closes it. A floor's
// rewards that arrive during the battle wait for its exit: the battle screen leaves for
// the home city and drops the windows opened while it ran.

#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"
#include "pve/tower/TowerModel.h"
#include "pve/tower/TowerSignal.h"
#include "pve/tower/TowerTables.h"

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
class TimeManager;
class UserData;
namespace PB {
class S_Battle_Request_0x210;
class S_Tower_Battle_0x972;
class S_Tower_BuySkillCard_0x974;
class S_Tower_LevelInfo_0x971;
class S_Tower_LevelReward_0x973;
class S_Tower_LoginInfo_0x970;
class S_Tower_RankList_0x975;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module {

// What the tower asks of the window manager, the item factory and the home city. Unset
// ports do nothing (the item port: no items; canOpenMenu: open).
struct TowerPorts {
    Core::Hook<Inventory::ItemPtr(std::uint64_t word)> makeItem{"TowerPorts.makeItem"};
    // The reward-list popup through the cached open (it waits while a battle holds the
    // window lock); `onClosed` runs on the close of this opening only.
    Core::Hook<void(std::vector<Inventory::ItemPtr> items, std::function<void()> onClosed)> openRewardList{
        "TowerPorts.openRewardList"};
    Core::Hook<void(int menuId)> openMenu{"TowerPorts.openMenu"};
    Core::Hook<bool(int menuId)> canOpenMenu{"TowerPorts.canOpenMenu"};
    Core::Hook<void(int menuId)> hideCityMenu{"TowerPorts.hideCityMenu"};
    Core::Hook<void(int menuId)> showCityMenu{"TowerPorts.showCityMenu"};
    Core::Hook<void(int structure, int menuId, const std::string& asset, int priority)> cityBubble{
        "TowerPorts.cityBubble"};
};

class TowerService : public Core::IModel {
public:
    static constexpr int kBattleType = 31;
    static constexpr int kMapConst = 864;
    static constexpr int kTowerMenu = 385, kRankMenu = 388;
    static constexpr int kStructure = 14;
    static constexpr std::size_t kDailyEntry = 27;
    static constexpr const char* kBubble = "T_ImperialCity_BubbleIcon22";

    static inline Core::Hook<TowerService*> instance{"TowerService.instance"};

    TowerService();
    ~TowerService() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Core::TimeManager* timeManager = nullptr;
    Battle::BattleManager* battleManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Core::PassDaySignal> passDaySignal;
    TowerPorts ports;
    // Fetched from the configuration manager on first use, kept until Cleanup.
    std::shared_ptr<TowerLevelTable> towerLevelConfigSet;
    std::shared_ptr<TowerBossTable> towerBossConfigSet;
    std::shared_ptr<TowerCardTable> towerCardConfigSet;
    std::shared_ptr<Core::ConstVarsTable> constVarsConfigSet;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    TowerModel& model() { return model_; }
    TowerLevelTable* TowerLevelConfigSet();
    TowerBossTable* TowerBossConfigSet();
    TowerCardTable* TowerCardConfigSet();
    Core::ConstVars ConstVarsConfigSet();

    int GetMaxTowerLevel(int type);
    // The boss row of the current floor and the card row at a 1-based position of its
    // list; null when either is missing.
    const TowerBossConfig* CurrentBoss();
    const TowerCardConfig* CardAt(std::uint32_t position);
    int LordLevel() const;

    void SendTowerLevelInfo();
    void SendTowerBattle(int difficulty, int level);
    void SendTowerBuySkillCard(int cardId);
    void SendTowerRankList();

    void OnLoginInfo(const Core::PB::S_Tower_LoginInfo_0x970& message);
    void OnLevelInfo(const Core::PB::S_Tower_LevelInfo_0x971& message);
    void OnBattleReply(const Core::PB::S_Tower_Battle_0x972& message);
    void OnLevelReward(const Core::PB::S_Tower_LevelReward_0x973& message);
    void OnBuySkillCard(const Core::PB::S_Tower_BuySkillCard_0x974& message);
    void OnRankList(const Core::PB::S_Tower_RankList_0x975& message);
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void OnPassDay(const std::vector<std::uint64_t>& data);
    // The tower battle has exited (once per battle): back to the tower window, and the
    // rewards that arrived while it ran come up now.
    void OnTowerBattleExit();

private:
    void HideEntry();
    void ShowRewards();
    void StartCountDown();
    void StopCountDown();

    Core::InitState status_ = Core::InitState::None;
    TowerModel model_;
    std::vector<Engine::Subscription> listeners_;
    Engine::Subscription counter_;
    std::shared_ptr<Battle::BattleVO> battle_;
    bool rewardsPending_ = false;
};

} // namespace Vek::Module
