/*
 * Keeps the succor state in one object that screens ask and that packet handlers and game signals
 * update. The model is owned by value, while services held as bare pointers belong to others and
 * must outlive their use here. The order of calls is Inject, Initialize and finally Cleanup;
 * Logout empties the model but leaves the links in place. The formation, the menus, the messages
 * and the city bubble are reached through hooks, which the code tests before calling, so an unset
 * hook turns its step into a default or a no-op.
 */
#pragma once
// The seal protocol module: sends the seal requests, applies the eleven seal replies
// 0x520 to 0x52A to its succor model, keeps the home city's horoscope bubble of
// structure 16, and answers the rule questions of the seal, succor and formation
// screens.

#include "core/Hook.h"
#include "core/IModel.h"
#include "items/seals/SuccorModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {
class ConfigManager;
class PacketManager;
class PassDaySignal;
class UserData;
class UserLevelChangeSignal;
class VipDataChangeSignal;
namespace PB {
class SealStripeConfig;
class S_Seal_Risestar_0x520;
class S_Seal_Refine_0x521;
class S_Seal_ReforceSelect_0x522;
class S_Seal_ReforceActive_0x523;
class S_Seal_ReforceUp_0x524;
class S_Seal_ReforceReset_0x525;
class S_Seal_ReforceInfoChg_0x526;
class S_Seal_ReforceInfo_0x527;
class S_Seal_Horoscope_0x528;
class S_Seal_Wake_0x529;
class S_Seal_ActiveStripe_0x52A;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Engine {
class Injector;
}
namespace Vek::Module {
class MainHeroChange;
}
namespace Vek::Module::Hero {
class HeroConfigManager;
class HeroInfo;
} // namespace Vek::Module::Hero
namespace Vek::Module::ImperialCity {
class ImperialCityStructureActivateSignal;
}
namespace Vek::Module::Inventory {
class ItemFactory;
}

namespace Vek::Module::Seal {

class HoroscopeChange;
class SealItem;
class SealPropChange;
class SubSysSeal;
class TotalPointChange;

// Initialize registers callbacks that capture this, so an instance must stay at one address and
// live until Cleanup has run.
class SealManager final : public Core::IModel {
public:
    // checkBubble puts the bubble on kSealStructure and asks whether kSealMenu may open;
    // OpenSuccorView picks between the two succor menus.
    static constexpr int kSealStructure = 16, kSealMenu = 220, kSuccorSelectMenu = 223, kSuccorMenu = 224;
    // Ids passed to showMessage. kNoGoldMessage answers reset result 3, and kWakeRefusedMessage
    // answers awakening result 4.
    static constexpr int kNoMainHeroMessage = 662, kSuccorClosedMessage = 654, kNoGoldMessage = 11,
                         kWakeRefusedMessage = 5;
    // Index of the horoscope word in the lists of the day and VIP signals.
    static constexpr std::size_t kDailyEntry = 20;
    static constexpr const char* kBubbleIcon = "T_ImperialCity_BubbleIcon12";

    // One fighting hero: its hero id and unique id.
    struct Fighter {
        int heroId = 0;
        // Used to find the fighter's seal, while heroId serves the main-hero and CanSuccor tests.
        std::uint32_t uid = 0;
    };

    // While null, each sender returns without sending and Initialize registers no reply handlers.
    Core::PacketManager* pm = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Hero::HeroConfigManager* heroConfigManager = nullptr;
    Inventory::ItemFactory* factory = nullptr;
    std::shared_ptr<Core::UserData> userData;
    // This signal and the next three are raised by the manager; the four from passday to actSiganl
    // are ones it listens to.
    std::shared_ptr<SealPropChange> sealPropChange;
    std::shared_ptr<TotalPointChange> totalPointChange;
    std::shared_ptr<MainHeroChange> mainHeroChange;
    std::shared_ptr<HoroscopeChange> horoscopeChange;
    std::shared_ptr<Core::PassDaySignal> passday;
    std::shared_ptr<Core::VipDataChangeSignal> vipDataChange;
    std::shared_ptr<Core::UserLevelChangeSignal> userLevelChange;
    std::shared_ptr<ImperialCity::ImperialCityStructureActivateSignal> actSiganl;
    // Ports to the formation, the VIP row, the windows and the home city; the wiring's
    // defaults reach the client's services.
    Core::Hook<std::vector<Fighter>()> fighters{"SealManager.fighters"};
    // When unset, it counts as 0 in Init and leaves the model's number unchanged in passDay.
    Core::Hook<int()> vipHoroscopeCount{"SealManager.vipHoroscopeCount"};
    Core::Hook<bool(int)> menuMayOpen{"SealManager.menuMayOpen"};
    Core::Hook<void(int)> openMenu{"SealManager.openMenu"};
    Core::Hook<void(int)> showMessage{"SealManager.showMessage"};
    Core::Hook<void(int, int, const std::string&, int)> setStructureBubble{"SealManager.setStructureBubble"};
    // Multicast: the awakening window adds itself; called on a successful awakening.
    std::vector<std::function<void()>> sealWeakUpAct;
    // Called when the stripe reply's result is 0. Whoever adds a callback must remove it before
    // the objects it captures are gone.
    std::vector<std::function<void()>> sealStripeAct;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    // Clears the model only; status and links stay, so replies after the next login are still
    // handled without another Initialize.
    void Logout() override { model().Clean(); }
    Core::InitState Status() const override { return status_; }
    // Also run by every full state reply, 0x527, so it has to bear repeated calls.
    void Init();

    // After a change made through this reference, call propChange so that the properties are
    // redone and listeners are told.
    SuccorModel& model() { return model_; }

    void SendSealPosChange(std::uint32_t itemUid, std::uint32_t pos);
    void SendSealRisestar(std::uint32_t itemUid);
    void SendSealRefine(std::uint32_t itemUid, std::uint32_t pos, std::uint32_t type);
    void SendReforceReset();
    void ReforceSelect(int mainId, int reId);
    void SealReforceUp(int powerid);
    void SealReforceActive(int id);
    void SealHoroscope(int type);
    void SealWeakUp(std::uint32_t uid);
    void SealActiveStripe(std::uint32_t suid, std::uint32_t stripe, std::uint32_t sealUsed);

    std::shared_ptr<Hero::HeroInfo> MainHero();
    std::shared_ptr<Hero::HeroInfo> SuccorHero();
    // Asks the formation on each call and caches nothing.
    bool SuccorIsOpen();
    void OpenSuccorView();
    bool CanSuccor(int id);
    bool CanUpStarSeal(const SealItem* seal) const;
    bool CanShowWeakUpPanel(const SealItem* seal);
    bool CanWeakUpPanel(const SealItem* seal);
    bool CanWeakUpSeal(const SealItem* seal);
    bool CanAcationStripe(const SealItem* seal, const Core::PB::SealStripeConfig* row);
    void propChange();
    void checkBubble();
    void passDay(const std::vector<std::uint64_t>& data);
    // A home-city structure was unlocked: the seal structure's bubble may show.
    void structureActSiganl(std::int32_t id);

    void sealRisestar(const Core::PB::S_Seal_Risestar_0x520& reply);
    void sealRefine(const Core::PB::S_Seal_Refine_0x521& reply);
    void reforceSelect(const Core::PB::S_Seal_ReforceSelect_0x522& reply);
    void reforceActive(const Core::PB::S_Seal_ReforceActive_0x523& reply);
    void reforceUp(const Core::PB::S_Seal_ReforceUp_0x524& reply);
    void reforceReset(const Core::PB::S_Seal_ReforceReset_0x525& reply);
    void reforceInfoChg(const Core::PB::S_Seal_ReforceInfoChg_0x526& reply);
    void reforceInfo(const Core::PB::S_Seal_ReforceInfo_0x527& reply);
    void horoscope(const Core::PB::S_Seal_Horoscope_0x528& reply);
    void onSealWake(const Core::PB::S_Seal_Wake_0x529& reply);
    void onSealActiveStripe(const Core::PB::S_Seal_ActiveStripe_0x52A& reply);

private:
    int AccountLevel() const;
    std::vector<const SealItem*> FightingSeals();
    void ApplyActivation(const std::vector<std::uint64_t>& words);
    void ApplyBaseLevels(std::uint64_t word);
    void ApplyHoroscopeWord(std::uint64_t word);

    SuccorModel model_;
    Core::InitState status_ = Core::InitState::None;
    // Filled by Initialize with one undo function for each followed signal; run and emptied by
    // Cleanup.
    std::vector<std::function<void()>> unlisten_;
};

} // namespace Vek::Module::Seal
