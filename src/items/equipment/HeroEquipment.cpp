/*
 * Records the worn and bound items of one hero as shared pointers in two fixed arrays, where a
 * null entry means empty.
 */
#include "items/equipment/HeroEquipment.h"

#include <algorithm>

namespace Vek::Module::Inventory {

// Replaces whatever the slot held; valid slots are 0 to 5.
void HeroEquipment::Equip(const std::shared_ptr<Item>& item, int slot) {
    if (slot < 0 || slot >= EQ_SLOTS) return;
    equipments_[static_cast<std::size_t>(slot)] = item;
    hasEquipment_ = true;
}

void HeroEquipment::Disarm(const std::shared_ptr<Item>& item, int slot) {
    if (slot < 0 || slot >= EQ_SLOTS) return;
    auto& held = equipments_[static_cast<std::size_t>(slot)];
    if (held == item) held.reset();
}

void HeroEquipment::Yoke(const std::shared_ptr<Item>& item) {
    // Null is refused first, as it is the mark of an empty entry and would be found as already
    // bound.
    if (!item || std::find(equipYoked_.begin(), equipYoked_.end(), item) != equipYoked_.end()) return;
    const auto empty = std::find(equipYoked_.begin(), equipYoked_.end(), nullptr);
    if (empty != equipYoked_.end()) *empty = item;
}

void HeroEquipment::UnYoke(const std::shared_ptr<Item>& item) {
    const auto held = std::find(equipYoked_.begin(), equipYoked_.end(), item);
    // A null item would match an empty entry, hence the test before the reset.
    if (item && held != equipYoked_.end()) held->reset();
}

} // namespace Vek::Module::Inventory
