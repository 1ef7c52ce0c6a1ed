#pragma once
// The shop service: the client's copy of the six shops the game server runs. It sends
// the list, buy, refresh and automatic-buying requests, applies the answers to the
// rows and the rotating shops' records, counts the free refreshes down, and raises the
// signals the shop windows follow.

#include "activities/shop/store/ShopModel.h"
#include "activities/shop/store/ShopPorts.h"
#include "activities/shop/store/ShopRecords.h"
#include "activities/shop/store/ShopTables.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"
#include "ui/framework/MenuType.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class PacketManager;
class ConfigManager;
class UserData;
class PassDaySignal;
class VipDataChangeSignal;
class UserInfoChangeSignal;
namespace PB {
class S_Store_List_0x170;
class S_Store_BuyRes_0x171;
class S_Store_FreshUpdate_0x172;
class S_Store_AutoBuyRes_0x174;
class S_Store_ChangeBuyStateRes_0x175;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Shop {

class ShopManager : public Core::IModel {
public:
    enum Type { Mysterious = 1, Imperial = 2, Guild = 3, Limit = 4, Horoscope = 5, WesternTreasure = 6 };
    static constexpr int kMythMarketMenu = static_cast<int>(UI::MenuType::MythMarket);
    static constexpr int kMysteriousStructure = 13;
    static constexpr const char* kBubbleIcon = "T_ImperialCity_BubbleIcon9";
    static constexpr std::size_t kDayEntry = 9;
    static constexpr int kGuideStep = 25, kGuideText = 406, kAutoBuyRefusedMessage = 19;

    static inline Core::Hook<ShopManager*> instance{"ShopManager.instance"};

    ShopManager();
    ~ShopManager() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Core::PassDaySignal> passDay;
    std::shared_ptr<Core::VipDataChangeSignal> vipDataChange;
    // The account's change notice: the imperial shop sorts its goods again by level.
    std::shared_ptr<Core::UserInfoChangeSignal> accInfoChange;
    ShopPorts ports;
    // Tables; fetched from the configuration manager at initialisation unless set.
    std::shared_ptr<ShopConfigSet> shopConfigSet;
    std::shared_ptr<DialougeConfigSet> dialougeConfigSet;
    std::shared_ptr<Core::ConstVarsTable> constvarConfigset;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }
    void Clean();
    bool Sync();

    ShopModel& Model() { return model_; }
    MysteriousShopVO& mstsVO() { return msts_; }
    LimitShopVo& limitShopVo() { return limit_; }
    HoroscoreShopVO& horoscoreShopVo() { return horoscope_; }
    std::uint64_t updateBoxState() const { return updateBoxState_; }

    // Requests.
    void sendShopList(int type, bool sys);
    void sendBuyGoods(int type, int cellId, int id, int num);
    void sendFreshGoods(int type, int useGold, int ver);
    void sendShopBubble();
    void sendStoreAutoBuy(const std::vector<ShopAutoBuyVO>& lists, int type);
    void sendStoreChangeBuyState(std::uint64_t upstate, int type);
    void buyAutoGoods(const std::vector<std::uint32_t>& shopList, int type);

    // Server messages and signals.
    void onStoreReq(const Core::PB::S_Store_List_0x170& message);
    void onStoreBuyRes(const Core::PB::S_Store_BuyRes_0x171& message);
    void onStoreFreshUpdate(const Core::PB::S_Store_FreshUpdate_0x172& message);
    void onStoreAutoBuy(const Core::PB::S_Store_AutoBuyRes_0x174& message);
    void onChangeBuyState(const Core::PB::S_Store_ChangeBuyStateRes_0x175& message);
    void HandlePassday(const std::vector<std::uint64_t>& data);
    void guildInfoChange();
    void OpenActivity(int actId, int menuId, bool isOpen);

    // Queries.
    bool judgePrice(const ShopVO& row);
    bool isHaveSelectHero(int itemId) const;
    bool isHaveHero(const std::vector<int>& ids) const;
    std::string getDialougeInfo(int id);
    std::vector<std::string> getImpMoney();
    int MystShopCount();
    int freshCost(int goldFreshNum);
    // The rotating shops' constants: free-refresh periods and caps, the auto-buy switches'
    // labels, the horoscope shop's auto-buy level and paid refreshes, the limit shop's
    // period and the imperial shop's tab levels.
    int interval();
    int freeLimit();
    std::vector<std::string> GetMystAutoBuyLabels();
    std::vector<std::string> GetHScopeAutoBuyLabels();
    int GetHscopeOpenLevel();
    int limitShopFreshTime();
    std::vector<int> TabLevels();
    int hsInterval();
    int hsFreshCost();
    int hsFreeLimit();
    int hsTotalNum();
    bool MystAutoBuyOpen();
    int VipLevel() const;
    int LordLevel() const;
    Core::ConstVars Consts();

private:
    void LoadRows();
    void ReadAutoBuyState(int type, std::uint64_t word);
    void RestartCountdown(int type);
    static void SetBoughtCounts(ShopDic& rows, const std::vector<std::uint32_t>& words);
    void ShowSysmsg(int id);

    Core::InitState status_ = Core::InitState::None;
    ShopModel model_;
    MysteriousShopVO msts_;
    LimitShopVo limit_;
    HoroscoreShopVO horoscope_;
    std::uint64_t updateBoxState_ = 0;
    ShopDic guildBaseDic_;
    std::optional<std::vector<std::uint32_t>> guildShopBuyNum_;
    std::array<int, 7> counters_{-1, -1, -1, -1, -1, -1, -1};
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::Shop
