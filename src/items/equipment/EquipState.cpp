/*
 * Recomputes one wear slot's marks from the worn piece, the piece TopEquip gives for the slot, the
 * silver held and the mounted jewels. The getters return what the last Update stored, so a change
 * of silver, jewels or lord level shows only after another Update. OnChange is raised after the
 * last mark is set, even when no mark has changed.
 */
#include "items/equipment/EquipState.h"

#include "items/equipment/EquipmentItem.h"
#include "items/equipment/SubSysEquipment.h"
#include "items/jewels/SubSysJewel.h"

namespace Vek::Module::Inventory {

void EquipState::Update(const std::shared_ptr<Inventory::Item>& inSlot) {
    const auto worn = std::dynamic_pointer_cast<EquipmentItem>(inSlot);
    const std::shared_ptr<EquipmentItem> top = equipment_ ? equipment_->TopEquip(slot_) : nullptr;
    isEmpty_ = !worn;
    mountable_ = false;
    upgradable_ = false;
    if (!worn) {
        enhanceable_ = false;
        equipable_ = top != nullptr;
    } else {
        // Strictly greater, so a grade 3 candidate raises no mark over a worn grade 3 piece.
        equipable_ = top && top->EquipGrade() > worn->EquipGrade();
        const std::int64_t held = silver ? silver() : 0;
        enhanceable_ = held >= SubSysEquipment::GetEnhanceCost(*worn);
        if (jewels) {
            // Widened before the shift so the top bits of a large id survive. Id 5 gives 40 and id
            // 6 gives 48, which leaves eight numbers to each piece.
            const std::int64_t first = static_cast<std::int64_t>(worn->UniqueId()) << 3;
            const SocketMarks marks =
                UpdateSockets(jestates_, *worn, jewels->GetEquipJewels(worn->UniqueId()), *jewels,
                              lordLevel ? lordLevel() : 0, first, 1);
            mountable_ = marks.mountable;
            upgradable_ = marks.upgradable;
        }
    }
    OnChange.Dispatch();
}

const JewelState* EquipState::Item(int socket) const {
    return socket >= 0 && socket < static_cast<int>(jestates_.size())
               ? &jestates_[static_cast<std::size_t>(socket)]
               : nullptr;
}

} // namespace Vek::Module::Inventory
