#pragma once
// The dragon hunt's one service: mirrors the board, the flips and the signs the server
// sends, sends the hunt's five requests (state, try purchase, refresh, flip, use sign),
// takes the flips and bought tries from every day update (word 30; a new day also turns
// the board down) and keeps the hunt's bubble on home-city structure 19 while flips are
// left. The server decides every outcome.

#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"
#include "pve/dragonhunt/DragonHuntModel.h"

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
class S_Precious_BuyCountRes_0x995;
class S_Precious_FreshRes_0x996;
class S_Precious_OpenRes_0x997;
class S_Precious_SignInfoRes_0x994;
class S_Precious_UseSignRes_0x998;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::DragonHunt {

// What the hunt asks of the window manager, the items and the home city. Unset ports do
// nothing (the item port: no items; the VIP port: no tries to buy).
struct DragonHuntPorts {
    Core::Hook<void(int id)> showSysmsg{"DragonHuntPorts.showSysmsg"};
    Core::Hook<Inventory::ItemPtr(std::uint64_t word)> makeItem{"DragonHuntPorts.makeItem"};
    // The item store makes a record with count 0 for an item it does not hold.
    Core::Hook<void(int itemId)> touchItem{"DragonHuntPorts.touchItem"};
    Core::Hook<void(int structure, int menuId, const std::string& sprite, int priority)> cityBubble{
        "DragonHuntPorts.cityBubble"};
    // The dragonHuntVipCount of the VIP row of the player's VIP level.
    Core::Hook<int()> vipBuyCount{"DragonHuntPorts.vipBuyCount"};
};

class DragonHuntService : public Core::IModel {
public:
    static constexpr int kMenuId = 410, kSignMenu = 411, kBuyMenu = 412;
    static constexpr int kStructure = 19, kBubblePriority = 5;
    static constexpr const char* kBubble = "T_ImperialCity_BubbleIcon25";
    static constexpr int kRefreshGoldConst = 952, kMuSignConst = 958, kItemConst = 959, kOpenLevelConst = 960;
    static constexpr int kGoldShortMessage = 1032, kNoSignMessage = 1312;
    static constexpr int kFlipItem = 20032;
    static constexpr std::size_t kDailyEntry = 30;

    static inline Core::Hook<DragonHuntService*> instance{"DragonHuntService.instance"};

    DragonHuntService();
    ~DragonHuntService() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Core::PassDaySignal> passDaySignal;
    std::shared_ptr<Core::VipDataChangeSignal> vipDataChange;
    DragonHuntPorts ports;
    // Fetched from the configuration manager on first use, kept until Cleanup.
    std::shared_ptr<Core::ConstVarsTable> constVarsConfigSet;
    std::shared_ptr<DragonHuntTable> cardConfigSet;

    // The last refresh reply came without a request: the board deals after its animation.
    bool isAuToRefersh = false;
    // A refresh request waits for its reply.
    bool dhRefresh = false;
    int refreshGold = 0, muSignl = 0, dragonItemId = 0, openLevel = 0;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    DragonHuntModel& model() { return model_; }
    Core::ConstVars Consts();
    const DragonHuntConfig* GetCardConfig(int cardId);
    DragonHuntCardVO* GetCardVO(int index, int cardId);
    void CheckBuildPop();
    int dragonHuntVipCount() const { return ports.vipBuyCount ? ports.vipBuyCount() : 0; }
    void ClearState() { isAuToRefersh = dhRefresh = false; }
    void ClearCofnig();

    void SendSeachDragon();
    void SendBuyCount(std::uint32_t count);
    void SendRefesh();
    void SendOpenCard(int index);
    void SendUsingSign();

    void OnDragonHuntInfo(const Core::PB::S_Precious_SignInfoRes_0x994& message);
    void OnBuyCount(const Core::PB::S_Precious_BuyCountRes_0x995& message);
    void OnRefresh(const Core::PB::S_Precious_FreshRes_0x996& message);
    void OnCardInfo(const Core::PB::S_Precious_OpenRes_0x997& message);
    void OnUsingSign(const Core::PB::S_Precious_UseSignRes_0x998& message);
    void refreshVip(const std::vector<std::uint64_t>& data);
    void OnPassDay(const std::vector<std::uint64_t>& data);

private:
    void ReadConstants();
    void ReadSigns(int signs);
    bool ReadDayWord(const std::vector<std::uint64_t>& data);
    void ShowSysmsg(int id);

    Core::InitState status_ = Core::InitState::None;
    DragonHuntModel model_;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::DragonHunt
