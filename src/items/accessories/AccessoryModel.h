#pragma once
// Every hero's accessories: built from the hero list's records and the accessory change
// message, changed by the replies of activation, enhancement and tempering, which it
// also requests. Each change that touches a hero's attributes is its own batch of the
// change collector, so it raises that hero's recomputation and nothing of an earlier
// item message. It also holds the accessory rules of the constant table: the opening
// level (1703), the tempering cost items (1701) and quality thresholds (1702).

#include "core/Hook.h"
#include "core/IModel.h"
#include "items/accessories/HeroAccessory.h"
#include "items/equipment/IHeroAccessories.h"
#include "items/jewels/IJewel.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Core {
class ConfigManager;
class PacketManager;
class UserLevelChangeSignal;
namespace PB {
class S_Accessory_Activate_0x138;
class S_Accessory_Enhance_0x139;
class S_Accessory_Refine_0x13A;
class S_Accessory_RefineConfirm_0x13B;
class S_Accessory_Change_0x13C;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Engine {
class Injector;
}

namespace Vek::Module::Inventory {
class AccessoryChangeSiganl;
class AccessoryItem;
class AccessoryOpenSiganl;
class HeroAccessoryChangeSiganl;
class HeroEquipState;
class ItemCheck;
class ItemFactory;
} // namespace Vek::Module::Inventory

namespace Vek::Module {

class AccessoryModel final : public Core::IModel,
                             public Inventory::IHeroAccessories,
                             public Inventory::IJewelHost {
public:
    using Records = std::vector<Core::PB::CommonAccessoryData>;
    using IntLists = std::map<int, std::vector<int>>;

    Core::PacketManager* pm = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Inventory::ItemFactory* itemFactory = nullptr;
    Inventory::ItemCheck* itemCheck = nullptr;
    Inventory::HeroEquipState* herostate = nullptr;
    std::shared_ptr<Core::UserLevelChangeSignal> userLevelChange;
    std::shared_ptr<Inventory::AccessoryOpenSiganl> accessoryOpenSiganl;
    std::shared_ptr<Inventory::AccessoryChangeSiganl> accessoryChange;
    std::shared_ptr<Inventory::HeroAccessoryChangeSiganl> heroAccessoryChange;
    // The uids of the fighting heroes, in formation order.
    Core::Hook<std::vector<std::uint32_t>()> fighters{"AccessoryModel.fighters"};

    AccessoryModel();
    ~AccessoryModel() override;
    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override { accessorysDic_.clear(); }
    Core::InitState Status() const override { return status_; }

    int AccessoryOpenLevel() override;
    bool HasAccessoryRecord(std::uint32_t heroUid) const override {
        return GetHeroAccessory(heroUid) != nullptr;
    }
    std::shared_ptr<Inventory::Item> AccessoryAt(std::uint32_t heroUid, int index) override;
    void Init(std::uint32_t heroUid, const Records& records) override;
    Inventory::HeroAccessory* GetHeroAccessory(std::uint32_t heroUid) const;
    bool hasAccessoryReinforce(std::uint32_t heroUid) const;
    bool hasAccessoryHasEnhance(std::uint32_t heroUid) const;
    bool hasAccessoryHasRefineProps(std::uint32_t heroUid) const override;
    bool IsCanUpGrade(int level) const;
    const IntLists& TemperCost();
    const IntLists& TemperPropColor();
    int FindTemperPropColor(const Props::Prop* prop);
    std::vector<std::shared_ptr<Props::Prop>> AccessoryTotals(std::uint32_t heroUid) override;

    void EquipJewelChange(std::int64_t position) override;
    void EquipJewelAttrChange(std::int64_t position) override { EquipJewelChange(position); }

    void SendAccessoryActivate(std::uint32_t heroUid);
    void SendAccessoryEnhance(std::uint32_t heroUid, std::uint32_t index, std::uint32_t count);
    void SendAccessory_Refine_0x13A(std::uint32_t heroUid, std::uint32_t index, std::uint32_t type);
    void SendAccessory_RefineConfirm_0x13B(std::uint32_t heroUid, std::uint32_t index, bool accept);

    void OnActivate(const Core::PB::S_Accessory_Activate_0x138& reply);
    void OnEnhance(const Core::PB::S_Accessory_Enhance_0x139& reply);
    void OnRefine(const Core::PB::S_Accessory_Refine_0x13A& reply);
    void OnRefineConfirm(const Core::PB::S_Accessory_RefineConfirm_0x13B& reply);
    void OnChange(const Core::PB::S_Accessory_Change_0x13C& message);
    void levelUp(int oldLevel, int newLevel);

private:
    // The hero's attributes changed: one batch of the change collector of its own.
    void Changed(std::uint32_t heroUid);
    // The accessory of a reply, when the hero has a record and the index is 0 to 2.
    Inventory::AccessoryItem* Accessory(std::uint32_t heroUid, std::uint32_t index) const;
    void parseConstVars();

    Core::InitState status_ = Core::InitState::None;
    int openLevel_ = -1;
    std::map<std::uint32_t, std::unique_ptr<Inventory::HeroAccessory>> accessorysDic_;
    std::optional<IntLists> temper_;
    std::optional<IntLists> temperColor_;
    int levelListener_ = -1;
};

} // namespace Vek::Module
