#pragma once
// The merchant's service: the day's state from the merchant word (the info reply and
// the daily update's entry 29), the craft-level tiers of the constant table, the
// four merchant requests and their replies, the VIP allowance, and the merchant's
// bubble in the home city (bit 1 of the bubble mask is the unfinished daily trade;
// the scripts own the other bits).

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "items/gemrefine/GemRefineModel.h"
#include "items/gemrefine/GemRefineRules.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {
class ConfigManager;
template <class K, class T>
class ConfigSet;
class PacketManager;
class PassDaySignal;
class UserData;
class UserLevelChangeSignal;
class UserVipChangeSignal;
class VipDataChangeSignal;
namespace PB {
class ConstVarsConfig;
class DialougeConfig;
class GemRefineQuestConfig;
class ItemCraftConfig;
class S_Item_BuyEssence_0x51;
class S_Item_Craft_0x52;
class S_Item_CartierInfo_0x53;
class S_Item_DailyTrade_0x54;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::Inventory {
class Item;
class ItemFactory;
class ItemModel;
class JewelItem;
} // namespace Vek::Module::Inventory

namespace Vek::Module::GemRefine {

class GemRefineService final : public Core::IModel {
public:
    static constexpr int kOpenConst = 881, kTierOpenConst = 882, kTierNeedConst = 883, kTierLevelConst = 884,
                         kTierLookConst = 885, kLimitConst = 1487;
    static constexpr std::size_t kDailyEntry = 29;
    static constexpr const char* kBubbleIcon = "T_ImperialCity_BubbleIcon23";

    Core::ConfigManager* configManager = nullptr;
    Core::PacketManager* packetManager = nullptr;
    Inventory::ItemModel* imodel = nullptr;
    Inventory::ItemFactory* factory = nullptr;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Core::PassDaySignal> passday;
    std::shared_ptr<Core::VipDataChangeSignal> vipDataChange;
    std::shared_ptr<Core::UserVipChangeSignal> vipChange;
    std::shared_ptr<Core::UserLevelChangeSignal> accountUserLevelChangeSignal;
    // The current VIP row's essence count (nothing before the account exists); unset
    // without a VIP service.
    Core::Hook<std::optional<int>()> vipCount{"GemRefineService.vipCount"};
    Core::Hook<void(int)> showMessage{"GemRefineService.showMessage"};
    // The home city's bubble: the icon name, empty for none.
    Core::Hook<void(const std::string&)> merchantBubble{"GemRefineService.merchantBubble"};

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override { model().Init(); }
    Core::InitState Status() const override { return status; }

    GemRefineModel& model() { return _model; }
    int gemRefineTotalNum() const;
    const std::vector<GemRefineCVConfigVO>& gemLimitList() const { return gemLimitList_; }
    int gemRefineOpenLevel() const { return gemRefineOpenLevel_; }
    std::int32_t merchantBit() const { return merchantBit_; }

    void SendBuyEssence(int count, const std::vector<std::shared_ptr<Inventory::Item>>& gemids);
    void SendCraft(int gemid);
    void SendPayItem(int stepid);
    void SendGemRifineInfo();

    std::optional<GemRefineCVConfigVO> GetGemLimitVO(const Inventory::JewelItem* it) const;
    std::vector<GemRefineCVConfigVO> GetGemLimitVOS(const Inventory::JewelItem* it) const;
    int LimitLevel() const;
    int FullLevelLimitCount() const;
    bool CheckLimitLevel() const;
    std::string GetRandomMsg() const;
    void MerchantControler(bool isShow, int pos);
    const Core::PB::ItemCraftConfig* CraftRow(int key) const;
    // The tables, each taken from the configuration manager when first needed and kept
    // until Cleanup.
    const Core::ConfigSet<std::int32_t, Core::PB::ItemCraftConfig>* gemRefineConfig() const;
    const Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>* const_vars() const;
    const Core::ConfigSet<std::int32_t, Core::PB::GemRefineQuestConfig>* gemRefineQuestConfig() const;
    const Core::ConfigSet<std::int32_t, Core::PB::DialougeConfig>* dialougeConfig() const;
    int AccountLevel() const;

    void UpDataInfo(std::uint64_t word);
    void OnBuyEssence(const Core::PB::S_Item_BuyEssence_0x51& reply);
    void OnCraft(const Core::PB::S_Item_Craft_0x52& reply);
    void OnCartierInfo(const Core::PB::S_Item_CartierInfo_0x53& reply);
    void OnDailyTrade(const Core::PB::S_Item_DailyTrade_0x54& reply);
    void Handpassday(const std::vector<std::uint64_t>& data);
    void refreshVip();
    void OnUpdataLevel(int oldLevel, int newLevel);

private:
    void InitializeGemConfig();
    void CheckBubble();
    std::shared_ptr<Inventory::Item> MakeWordItem(std::uint64_t word) const;

    GemRefineModel _model;
    Core::InitState status = Core::InitState::None;
    std::vector<GemRefineCVConfigVO> gemLimitList_;
    int gemRefineOpenLevel_ = 0;
    std::int32_t merchantBit_ = 0;
    mutable std::shared_ptr<const Core::ConfigSet<std::int32_t, Core::PB::ItemCraftConfig>> _gemRefineConfig;
    mutable std::shared_ptr<const Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>> _const_vars;
    mutable std::shared_ptr<const Core::ConfigSet<std::int32_t, Core::PB::GemRefineQuestConfig>>
        _gemRefineQuestConfig;
    mutable std::shared_ptr<const Core::ConfigSet<std::int32_t, Core::PB::DialougeConfig>> _dialougeConfig;
    std::vector<std::function<void()>> unlisten_;
};

} // namespace Vek::Module::GemRefine
