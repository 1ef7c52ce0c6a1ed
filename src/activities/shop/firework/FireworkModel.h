#pragma once
// The firework fortress, an event dungeon the server opens and closes. Its map is a fixed
// graph of fortresses in layers; the player beats a fortress's guards one battle at a
// time, and the last victory clears it, which makes its neighbours attackable and reveals
// further layers. The server keeps the progress: the model mirrors it, fetches a
// fortress's guards when it is opened, starts the battles the server sends, shows the
// rewards in the reward-list popup (a fortress cleared during a battle once the battle has
// exited), follows the server-wide list of passers whose count unlocks reward stages, and
// keeps the home city's marks of the event.

#include "activities/shop/firework/FireworkTables.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class PacketManager;
class ConfigManager;
namespace PB {
class S_ActDungeon_BattleRes_0x962;
class S_ActDungeon_BattleSuccessAward_0x966;
class S_ActDungeon_InfoRes_0x961;
class S_ActDungeon_RankAwardRes_0x965;
class S_ActDungeon_RankInfoRes_0x963;
class S_ActDungeon_RankNewInfo_0x964;
class S_ActDungeon_SingleCityInfoRes_0x960;
class S_ActDungeon_StateInform_0x967;
class S_Battle_Request_0x210;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Battle {
class BattleVO;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
}
namespace Vek::Module::Inventory {
class Item;
}

namespace Vek::Module::Firework {

using ItemPtr = std::shared_ptr<Inventory::Item>;

enum NodeStatus : int { Invisible = 0, Visible = 1, Available = 2, Complete = 3 };

struct NodeInfo {
    int nodeId = 0;
    int status = Invisible;
    const FortressConfig* fortress = nullptr;
    // Empty until the fortress's details arrive (`guardsKnown`).
    bool guardsKnown = false;
    std::vector<std::shared_ptr<CommonUI::CommonPlayer>> guards;
    std::vector<bool> guardAlive;
    std::vector<ItemPtr> rewards;
    std::uint64_t suggest = 0;
};

class FireworkFortressSignal : public Engine::Signal<NodeInfo*> {};
class FireworkFortressUpdateSignal : public Engine::Signal<NodeInfo*> {};
class FireworkMapUpdateSignal : public Engine::Signal<> {};
class FireworkRankListSignal : public Engine::Signal<> {};
class FireworkRankChangeSignal : public Engine::Signal<> {};
class FireworkFortressClearSignal : public Engine::Signal<NodeInfo*> {};

// What the model asks of the rest of the client; unset ports do nothing.
struct FireworkPorts {
    Core::Hook<ItemPtr(std::uint64_t word)> makeItem{"FireworkPorts.makeItem"};
    // The inventory item of an item uid; none when unknown.
    Core::Hook<ItemPtr(std::uint32_t uid)> inventoryItem{"FireworkPorts.inventoryItem"};
    Core::Hook<void(int id)> showSysmsg{"FireworkPorts.showSysmsg"};
    // The reward-list popup (menu 64) with the items; `onClosed` runs when this opening
    // closes, and only then.
    Core::Hook<void(std::vector<ItemPtr> items, std::function<void()> onClosed)> openRewardList{
        "FireworkPorts.openRewardList"};
    // The home city's structure of a menu hidden or shown again.
    Core::Hook<void(int menuId, bool hidden)> hideStructureMenu{"FireworkPorts.hideStructureMenu"};
    // A home-city reminder switched on or off.
    Core::Hook<void(int remindId, bool on)> remind{"FireworkPorts.remind"};
    // The home city's red point of a menu.
    Core::Hook<void(int menuId, bool on)> redPoint{"FireworkPorts.redPoint"};
    // The window manager returns to the home city once the running battle ends.
    Core::Hook<void()> backToCityAfterBattle{"FireworkPorts.backToCityAfterBattle"};
    Core::Hook<void(int menuId)> openMenu{"FireworkPorts.openMenu"};
    // The ration currency item; none without the currency sub-system.
    Core::Hook<ItemPtr()> rationItem{"FireworkPorts.rationItem"};
    Core::Hook<std::shared_ptr<Battle::BattleVO>(const std::vector<int>& enemies,
                                                 const Core::PB::S_Battle_Request_0x210& message)>
        createPveBattle{"FireworkPorts.createPveBattle"};
    Core::Hook<std::shared_ptr<Battle::BattleVO>(const Core::PB::S_Battle_Request_0x210& message)>
        createPvpBattle{"FireworkPorts.createPvpBattle"};
};

class FireworkModel : public Core::IModel {
public:
    static constexpr int kMenuId = 250, kHomeCityMenu = 15;
    static constexpr int kPveBattle = 26, kPvpBattle = 27;
    static constexpr int kStageRemind = 2, kRationRemind = 3, kRationMark = 149;
    static constexpr int kRewardStagesConst = 565;
    static constexpr int kFightRefused = 711, kFightNotNow = 712, kStageTaken = 604;

    static inline Core::Hook<FireworkModel*> instance{"FireworkModel.instance"};

    FireworkModel();
    ~FireworkModel() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    // Fetched by Initialize; a test may set them.
    std::shared_ptr<FortressConfigSet> fortressConfigs;
    std::shared_ptr<FortressLayerConfigSet> layerConfigs;
    std::shared_ptr<Core::ConstVarsTable> constVars;
    FireworkPorts ports;

    std::shared_ptr<FireworkFortressSignal> fortressSignal = std::make_shared<FireworkFortressSignal>();
    std::shared_ptr<FireworkFortressUpdateSignal> fortressUpdateSignal =
        std::make_shared<FireworkFortressUpdateSignal>();
    std::shared_ptr<FireworkMapUpdateSignal> mapUpdateSignal = std::make_shared<FireworkMapUpdateSignal>();
    std::shared_ptr<FireworkRankListSignal> rankListSignal = std::make_shared<FireworkRankListSignal>();
    std::shared_ptr<FireworkRankChangeSignal> rankChangeSignal = std::make_shared<FireworkRankChangeSignal>();
    std::shared_ptr<FireworkFortressClearSignal> fortressClearSignal =
        std::make_shared<FireworkFortressClearSignal>();

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return istate_; }

    NodeInfo* GetFortress(int nodeId);
    // Shows a fortress at once and fetches its guards the first time.
    void RequestFortress(int nodeId);
    // The passer list: at once when known, else after the server's answer.
    void RequestPasses();
    void TakeReward(int stage);
    // Plays out a pending clear: FireworkFortressClearSignal with the cleared fortress.
    void FortressClear();
    // The claimable-stage mark: the home city's red point of menu 250 and reminder 2.
    void MoleCheck();

    bool isOpen = false;
    bool fighting = false;
    const std::vector<NodeInfo>& Nodes() const { return nodes_; }
    std::uint64_t vmask = 0, fmask = 0;
    const std::vector<int>& RewarsStep() const { return rewards_; }
    std::uint32_t RewardStatus() const { return reward_; }
    int PassNum() const { return passnum_; }
    // None until the passer list was fetched.
    const std::optional<std::vector<std::string>>& PassList() const { return passlist_; }

    void OnCityInfo(const Core::PB::S_ActDungeon_SingleCityInfoRes_0x960& message);
    void OnInfo(const Core::PB::S_ActDungeon_InfoRes_0x961& message);
    void OnBattleRes(const Core::PB::S_ActDungeon_BattleRes_0x962& message);
    void OnRankInfo(const Core::PB::S_ActDungeon_RankInfoRes_0x963& message);
    void OnRankNew(const Core::PB::S_ActDungeon_RankNewInfo_0x964& message);
    void OnTakeReward(const Core::PB::S_ActDungeon_RankAwardRes_0x965& message);
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void OnBattleSuccess(const Core::PB::S_ActDungeon_BattleSuccessAward_0x966& message);
    void OnFireworkState(const Core::PB::S_ActDungeon_StateInform_0x967& message);

private:
    void RebuildNodes();
    void ClearNode(NodeInfo& node);
    void StatusPass();
    void ShowStructure();
    void FollowRations();
    void RationCheck();
    void StartBattle(std::shared_ptr<Battle::BattleVO> battle);
    std::vector<ItemPtr> MakeItems(const std::vector<std::uint64_t>& words,
                                   const std::vector<std::uint32_t>& uids) const;

    Core::InitState istate_ = Core::InitState::None;
    std::vector<NodeInfo> nodes_;
    std::vector<int> rewards_;
    std::uint32_t reward_ = 0;
    int passnum_ = 0;
    std::optional<std::vector<std::string>> passlist_;
    std::optional<std::vector<ItemPtr>> cacheItem_;
    int fortclear_ = -1; // node id of the clear effect still to play
    ItemPtr item_;
    int itemListener_ = 0;
    std::shared_ptr<Battle::BattleVO> battle_;
};

} // namespace Vek::Module::Firework
