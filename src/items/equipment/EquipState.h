#pragma once
// The marks of one wear slot of one hero: a better equipment of this slot waits in the
// pack, the silver pays the next enhance level, and an opened socket can take or level
// a jewel. Recomputed by Update, which then raises OnChange.

#include "core/Hook.h"
#include "items/equipment/IEquipState.h"
#include "items/jewels/JewelState.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Vek::Module::Inventory {

class EquipmentItem;
class SubSysEquipment;
class SubSysJewel;

class EquipState final : public IEquipState {
public:
    EquipState(int slot, const SubSysEquipment* equipment)
        : slot_(slot), equipment_(equipment), jestates_(MakeJewelStates()) {}

    // The silver the enhance cost is held against; none counts as no silver.
    Core::Hook<std::int64_t()> silver{"EquipState.silver"};
    // The mounted jewels and the lord's level their next levels may wait for; without
    // the jewels no socket raises a mark.
    const SubSysJewel* jewels = nullptr;
    Core::Hook<int()> lordLevel{"EquipState.lordLevel"};

    // The equipment worn in the slot, or nothing.
    void Update(const std::shared_ptr<Inventory::Item>& worn) override;

    int slot() const { return slot_; }
    bool isEmpty() const override { return isEmpty_; }
    bool equipable() const override { return equipable_; }
    bool enhanceable() const { return enhanceable_; }
    bool mountable() const override { return mountable_; }
    bool upgradable() const override { return upgradable_; }
    const JewelState* Item(int socket) const override;

private:
    int slot_;
    const SubSysEquipment* equipment_;
    bool isEmpty_ = false;
    bool equipable_ = false;
    bool enhanceable_ = false;
    bool mountable_ = false;
    bool upgradable_ = false;
    JewelStates jestates_;
};

} // namespace Vek::Module::Inventory
