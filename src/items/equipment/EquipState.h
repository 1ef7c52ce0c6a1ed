#pragma once
// The marks of one wear slot of one hero: a better equipment of this slot waits in the
// pack, the silver pays the next enhance level, and an opened socket can take or level
// a jewel. Recomputed by Update, which then raises OnChange.

#include "items/jewels/JewelState.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Vek::Module::Inventory {

class EquipmentItem;
class SubSysEquipment;
class SubSysJewel;

class EquipState {
public:
    EquipState(int slot, const SubSysEquipment* equipment)
        : slot_(slot), equipment_(equipment), jestates_(MakeJewelStates()) {}

    // The silver the enhance cost is held against; none counts as no silver.
    std::function<std::int64_t()> silver;
    std::function<void()> OnChange;
    // The mounted jewels and the lord's level their next levels may wait for; without
    // the jewels no socket raises a mark.
    const SubSysJewel* jewels = nullptr;
    std::function<int()> lordLevel;

    void Update(const std::shared_ptr<EquipmentItem>& worn);

    int slot() const { return slot_; }
    bool isEmpty() const { return isEmpty_; }
    bool equipable() const { return equipable_; }
    bool enhanceable() const { return enhanceable_; }
    bool mountable() const { return mountable_; }
    bool upgradable() const { return upgradable_; }
    // The socket's marks; none outside 0 to 5.
    const JewelState* Item(int socket) const;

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
