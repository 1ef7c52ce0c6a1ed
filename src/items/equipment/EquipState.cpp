#include "items/equipment/EquipState.h"

#include "items/equipment/EquipmentItem.h"
#include "items/equipment/SubSysEquipment.h"

namespace Vek::Module::Inventory {

void EquipState::Update(const std::shared_ptr<EquipmentItem>& worn) {
    const std::shared_ptr<EquipmentItem> top = equipment_ ? equipment_->TopEquip(slot_) : nullptr;
    isEmpty_ = !worn;
    // Jewel sockets are not part of the client yet, so no socket raises these two.
    mountable_ = false;
    upgradable_ = false;
    if (!worn) {
        enhanceable_ = false;
        equipable_ = top != nullptr;
    } else {
        equipable_ = top && top->EquipGrade() > worn->EquipGrade();
        const std::int64_t held = silver ? silver() : 0;
        enhanceable_ = held >= SubSysEquipment::GetEnhanceCost(*worn);
    }
    if (OnChange) OnChange();
}

} // namespace Vek::Module::Inventory
