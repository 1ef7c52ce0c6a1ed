#pragma once
// The equipment of the inventory: what every hero wears and has bound (position hero
// uid << 16 | slot, slots below 15 worn), and the unworn equipment per wear slot,
// highest grade first. Changes of worn equipment are reported to the change collector.
//
// After the initial item list, worn pieces arm and disarm the heroes' item sets.

#include "items/core/IItemSubSys.h"
#include "items/equipment/HeroEquipment.h"
#include "items/jewels/IJewel.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Module::Inventory {

class EquipmentItem;
class HeroEquipChangeSignal;
class HeroEquipSet;
class ItemCheck;
class ItemModel;
class SubSysPack;

class SubSysEquipment final : public IItemSubSys, public IJewelHost {
public:
    static constexpr int kBoundSlots = 15;

    SubSysPack* pack = nullptr;
    ItemModel* model = nullptr;
    ItemCheck* itemCheck = nullptr;
    HeroEquipSet* eqset = nullptr;
    std::shared_ptr<HeroEquipChangeSignal> heroeqchange;

    SubSysEquipment();
    void Inject(Engine::Injector& injector);
    void Initialize() override { status = Core::InitState::Inited; }
    void Cleanup() override { status = Core::InitState::None; }
    void Logout() override;
    Core::InitState Status() const override { return status; }

    void Add(const ItemPtr& item) override;
    void Remove(const ItemPtr& item) override;
    void Load(const ItemPtr& item) override;
    void LoadEnd() override { isInit = true; }
    void ChangeCount(const ItemPtr&, std::int64_t) override {}
    void ChangePosition(const ItemPtr& item, std::int64_t pre) override;
    void PreChangeAttribute(const ItemPtr&) override {}
    void ChangeAttribute(const ItemPtr& item) override;
    void PreAlter(const ItemPtr& item, std::uint32_t newId) override;
    void PostAlter(const ItemPtr& item, std::uint32_t oldId) override;

    // Made and stored when absent.
    HeroEquipment& GetHeroEquipment(std::uint32_t heroUid);
    const HeroEquipment* ToGetHeroEquipment(std::uint32_t heroUid) const;
    // The highest-grade pack equipment of a wear slot, or none.
    std::shared_ptr<EquipmentItem> TopEquip(int slot) const;
    // The silver the next enhance level of the item costs; 0 when a row is missing.
    static int GetEnhanceCost(const EquipmentItem& item);
    // Silver of one enhance level: the equipment's factor times the row's unit cost in
    // single precision, truncated toward zero.
    static int EnhanceCost(float costMulti, std::int32_t unitcost);
    // A jewel of the equipment with this uid was mounted, taken out or moved: its jewel
    // words and totals are stale and its wearer's battle points change. Any number that
    // is not the uid of an equipment item in the store is ignored.
    void EquipJewelChange(std::int64_t equipUid) override;
    // A mounted jewel's attributes changed.
    void EquipJewelAttrChange(std::int64_t equipUid) override;

    bool isInit = false;

private:
    static bool IsEquipment(const Item& item);
    std::shared_ptr<EquipmentItem> StoredEquipment(std::int64_t uid) const;
    void IntoPack(const ItemPtr& item, bool load);
    void OutOfPack(const ItemPtr& item);
    // Wears or binds at a non-zero position.
    void Place(const ItemPtr& item, std::int64_t position);
    void Unplace(const ItemPtr& item, std::int64_t position);
    // The set bookkeeping of a worn position; nothing for bound slots or before the list.
    void ArmSet(const ItemPtr& item, std::int64_t position, bool arm);

    std::map<std::uint32_t, HeroEquipment> heroEq;
    std::array<std::vector<std::shared_ptr<EquipmentItem>>, HeroEquipment::EQ_SLOTS> equiplist;
    Core::InitState status = Core::InitState::None;
};

} // namespace Vek::Module::Inventory
