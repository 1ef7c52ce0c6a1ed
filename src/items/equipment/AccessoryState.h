#pragma once
// The marks of one accessory slot (index 0 to 2) of a hero: whether an opened socket of
// the accessory can take a jewel or level its jewel. Whether the accessories can be
// unlocked is the hero state's call, so equipable stays false. It sits beside the wear
// slot states because the hero state holds both.

#include "core/Hook.h"
#include "items/equipment/IEquipState.h"
#include "items/jewels/JewelState.h"

#include <functional>

namespace Vek::Module::Inventory {

class SubSysJewel;

class AccessoryState final : public IEquipState {
public:
    explicit AccessoryState(int slot) : slot_(slot), jestates_(MakeJewelStates()) {}

    // The mounted jewels and the lord's level their next levels may wait for; without
    // the jewels no socket raises a mark.
    const SubSysJewel* jewels = nullptr;
    Core::Hook<int()> lordLevel{"AccessoryState.lordLevel"};

    // The accessory of the slot, or nothing.
    void Update(const std::shared_ptr<Inventory::Item>& accessory) override;
    const JewelState* Item(int socket) const override;
    int slot() const { return slot_; }
    bool equipable() const override { return false; }
    bool mountable() const override { return mountable_; }
    bool upgradable() const override { return upgradable_; }
    bool enhanceable() const { return false; }
    bool isEmpty() const override { return false; }

private:
    int slot_;
    bool mountable_ = false;
    bool upgradable_ = false;
    JewelStates jestates_;
};

} // namespace Vek::Module::Inventory
