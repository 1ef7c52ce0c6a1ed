/*
 * Sums up a hero's wear slots and accessory slots in four flags. Update refreshes each slot state
 * from what the hero wears now and merges its marks, so a flag is true as soon as one slot raises
 * it.
 */
#include "items/equipment/EqHeroState.h"

#include "items/equipment/EquipmentItem.h"
#include "items/equipment/IHeroAccessories.h"
#include "items/equipment/SubSysEquipment.h"

#include <utility>

namespace Vek::Module::Inventory {
namespace {

template <std::size_t... Slot>
std::array<EquipState, sizeof...(Slot)> MakeSlots(const SubSysEquipment* equipment,
                                                  std::index_sequence<Slot...>) {
    return {EquipState(static_cast<int>(Slot), equipment)...};
}

// Builds each state in place with its own index, since AccessoryState has no default constructor:
// three slots expand to states 0, 1 and 2.
template <std::size_t... Slot>
std::array<AccessoryState, sizeof...(Slot)> MakeAccessorySlots(std::index_sequence<Slot...>) {
    return {AccessoryState(static_cast<int>(Slot))...};
}

} // namespace

EqHeroState::EqHeroState(std::uint32_t heroId, SubSysEquipment* equipment,
                         const std::function<std::int64_t()>& silver)
    : heroId_(heroId),
      equipment_(equipment),
      eqstates_(MakeSlots(equipment, std::make_index_sequence<kEquipSlots>{})),
      accessoryStates_(MakeAccessorySlots(std::make_index_sequence<kAccessorySlots>{})) {
    for (EquipState& state : eqstates_) state.silver = silver;
}

void EqHeroState::Update() {
    // Cleared first because the loops below can only raise flags.
    equipable = mountable = enhanceable = upgradable = false;
    const HeroEquipment* worn = equipment_ ? &equipment_->GetHeroEquipment(heroId_) : nullptr;
    for (EquipState& state : eqstates_) {
        state.Update(worn ? worn->Equipments()[static_cast<std::size_t>(state.slot())] : nullptr);
        equipable |= state.equipable();
        mountable |= state.mountable();
        enhanceable |= state.enhanceable();
        upgradable |= state.upgradable();
    }
    const int level = lordLevel ? lordLevel() : 0;
    // Accessories waiting to be unlocked raise the mark here, as their slot states never do. With
    // an open level of 30 and no record yet, level 30 raises it and 29 does not; an unset
    // lordLevel counts as 0.
    if (accessories && !accessories->HasAccessoryRecord(heroId_) &&
        level >= accessories->AccessoryOpenLevel())
        equipable = true;
    for (AccessoryState& state : accessoryStates_) {
        state.Update(accessories ? accessories->AccessoryAt(heroId_, state.slot()) : nullptr);
        mountable |= state.mountable();
        enhanceable |= state.enhanceable();
        upgradable |= state.upgradable();
    }
    // Comes last, so listeners read finished flags.
    if (OnChange) OnChange();
}

// Hands on lordLevel together with the jewels, so lordLevel has to be set before this call.
void EqHeroState::SetJewels(const SubSysJewel* jewels) {
    for (EquipState& state : eqstates_) {
        state.jewels = jewels;
        state.lordLevel = lordLevel;
    }
    for (AccessoryState& state : accessoryStates_) {
        state.jewels = jewels;
        state.lordLevel = lordLevel;
    }
}

// Accessory slots are numbered on from the wear slots: kEquipSlots + 1 is accessory 1. Any other
// number gives null.
const IEquipState* EqHeroState::Item(int slot) const {
    if (const EquipState* worn = Equip(slot)) return worn;
    const int index = slot - kEquipSlots;
    return index >= 0 && index < kAccessorySlots ? &accessoryStates_[static_cast<std::size_t>(index)]
                                                 : nullptr;
}

const EquipState* EqHeroState::Equip(int slot) const {
    return slot >= 0 && slot < kEquipSlots ? &eqstates_[static_cast<std::size_t>(slot)] : nullptr;
}

} // namespace Vek::Module::Inventory
