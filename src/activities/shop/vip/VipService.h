#pragma once
// The VIP and top-up service: starts every top-up (voucher payment on the game server
// or a product handed to the platform layer), applies a paid result locally and
// resynchronises from the account record 15 s later, counts the month card down,
// handles the VIP gift and VIP-plus box messages, and answers the VIP level and
// VIP-plus progress queries over the VIP tables.

#include "activities/shop/vip/VIPModel.h"
#include "activities/shop/vip/VipPorts.h"
#include "activities/shop/vip/VipTables.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"
#include "ui/framework/MenuType.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class PacketManager;
class UserData;
class TopupData;
class UserInfoInitSignal;
class UserLevelChangeSignal;
class UserVipMonthCardChangeSignal;
class UserFirstTopupChangeSignal;
class UserVipChangeSignal;
class UserTotalTopupChangeSignal;
class UserCurrencyChangeSignal;
class ConfigManager;
namespace PB {
class S_Player_TakeVipGift_0x2A;
class S_SuperVip_Info_0x1039;
class S_SuperVip_Award_0x1040;
class S_Player_ChargeByVoucher_0x1056;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Vip {

class VipService : public Core::IModel {
public:
    static constexpr int kVipMenu = static_cast<int>(UI::MenuType::VIP);
    static constexpr std::uint32_t kMonthCardSeconds = 2592000;
    static constexpr float kResyncSeconds = 15.f;
    // Progress-bar points of the four VIP-plus boxes, in thousandths.
    static constexpr std::array<int, 4> Gaprogress{100, 330, 561, 856};

    static inline Core::Hook<VipService*> instance{"VipService.instance"};

    VipService();
    ~VipService() override;

    Core::PacketManager* packetManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    Core::ConfigManager* configManager = nullptr;
    std::shared_ptr<Core::UserInfoInitSignal> userInfoInitSignal;
    std::shared_ptr<Core::UserLevelChangeSignal> userLevelChangeSignal;
    std::shared_ptr<Core::UserVipMonthCardChangeSignal> userVipMonthCardChangeSignal;
    std::shared_ptr<Core::UserFirstTopupChangeSignal> userFirstTopupChangeSignal;
    // Followed by the VIP window, which redraws on them.
    std::shared_ptr<Core::UserVipChangeSignal> userVipChangeSignal;
    std::shared_ptr<Core::UserTotalTopupChangeSignal> userTotalTopupChangeSignal;
    std::shared_ptr<Core::UserCurrencyChangeSignal> userCurrencyChangeSignal;
    VipPorts ports;
    // Tables; fetched from the configuration manager on first use unless set.
    std::shared_ptr<VipConfigSet> vipConfigSet;
    std::shared_ptr<VipPlusConfigSet> _vipPlusConfigSet;
    std::shared_ptr<TopupConfigSet> topupConfigSet;
    std::shared_ptr<Core::ConstVarsTable> constvarConfigset;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    VIPModel& Model() { return *model_; }

    // Top-up.
    void TopupByItemId(int itemId, std::function<void()> callback);
    void ChargeByVoucher(int productId);
    void SendGotVipGift(int vipLevel);
    void SendSuperVip_Award_0x1040(int index);
    void OpenVipPanel();
    void OnTopupResult(Core::TopupData* td);
    // The product id the platform channel uses for a row, and the shown product name.
    std::string ProductIdFor(const TopupConfig& row) const;
    std::string ProductNameFor(const std::string& itemName) const;

    // Copies from the account record and the month-card countdown.
    void OnUserInfoInit();
    void OnVipMonthCardChange();
    void OnFirstTopupChange();
    void OnVipMonthCardCounter(std::uint32_t delta);

    // Server messages.
    void OnTakeVipGiftResult(const Core::PB::S_Player_TakeVipGift_0x2A& message);
    void OnVIpPlusInfo(const Core::PB::S_SuperVip_Info_0x1039& message);
    void OnVIpPlusAward(const Core::PB::S_SuperVip_Award_0x1040& message);
    void OnChargeByVoucher(const Core::PB::S_Player_ChargeByVoucher_0x1056& message);

    // Tables and level queries.
    VipConfigSet* VipConfigSet_();
    VipPlusConfigSet* VipPlusConfigSet_();
    TopupConfigSet* TopupConfigSet_();
    Core::ConstVars ConstvarConfigset();
    int MaxVipLevel();
    int NextVipLevel();
    const VipConfig* CurrentLevelVIPConfig();
    const VipConfig* NextLevelVIPConfig();
    const VipConfig* GetVIPConfig(int vipLevel);
    const std::vector<std::string>* VIPPrivilegeKeys();
    bool IsBuyForeverCard() const;
    const std::vector<int>& AchievementLevels();
    const std::vector<std::string>& AchievementIds();

    // VIP-plus.
    std::vector<int> VipPlusConfigGaps();
    using GapGroups = std::vector<std::pair<int, std::vector<int>>>;
    const GapGroups& VipPlusGapsDic();
    std::vector<int> VipPlusGaps();
    int VipPlusStarExp();
    int VipPlusConfigRereshCount();
    std::string VipPlusExplain();
    // The threshold of total top-up at which box i (0 to 3) opens.
    int VipPlusBoxThreshold(int box);
    int CalculateVipPlusProgress(int nowExp, int& index);

private:
    void OnUserLevelChange();
    void OnUnlockGAchievement();
    void OnUnlockAndOpenGAchievement();
    void ReHookCounter();
    void UnhookCounter();
    void BuildAchievements();

    Core::InitState status_ = Core::InitState::None;
    std::unique_ptr<VIPModel> model_;
    // From a total-top-up threshold to its gap group, in insertion order.
    std::unique_ptr<GapGroups> vipPlusGapsDic_;
    std::vector<int> achievementLevels_;
    std::vector<std::string> achievementIds_;
    bool achievementsBuilt_ = false;
    bool isAwardRefresh_ = false;
    int counterHandle_ = -1;
    std::vector<Engine::Subscription> listeners_;
    int resultListener_ = -1;
};

} // namespace Vek::Module::Vip
