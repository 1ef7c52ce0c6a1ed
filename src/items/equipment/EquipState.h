#pragma once
// The marks of one wear slot of one hero: a better equipment of this slot waits in the
// pack, the silver pays the next enhance level, and (once jewels are part of the client)
// an opened socket can take or level a jewel. Recomputed by Update, which then raises
// OnChange.

#include <cstdint>
#include <functional>
#include <memory>

namespace Vek::Module::Inventory {

class EquipmentItem;
class SubSysEquipment;

class EquipState {
public:
    EquipState(int slot, const SubSysEquipment* equipment) : slot_(slot), equipment_(equipment) {}

    // The silver the enhance cost is held against; none counts as no silver.
    std::function<std::int64_t()> silver;
    std::function<void()> OnChange;

    void Update(const std::shared_ptr<EquipmentItem>& worn);

    int slot() const { return slot_; }
    bool isEmpty() const { return isEmpty_; }
    bool equipable() const { return equipable_; }
    bool enhanceable() const { return enhanceable_; }
    bool mountable() const { return mountable_; }
    bool upgradable() const { return upgradable_; }

private:
    int slot_;
    const SubSysEquipment* equipment_;
    bool isEmpty_ = false;
    bool equipable_ = false;
    bool enhanceable_ = false;
    bool mountable_ = false;
    bool upgradable_ = false;
};

} // namespace Vek::Module::Inventory
