/*
 * Routes every equipment item by its position: zero means the pack and the per-slot sorted lists,
 * anything else a hero's HeroEquipment, where low slots are worn and the rest bound. Add, Remove,
 * Load and ChangePosition go through the pairs IntoPack/OutOfPack and Place/Unplace, which also
 * keep the hero sets armed through ArmSet. ItemCheck is told of moves, jewel changes and attribute
 * changes of placed items, so that views and battle points can follow. LoadEnd sets isInit, which
 * separates the initial list from later changes.
 */
#include "items/equipment/SubSysEquipment.h"

#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/core/RoughKind.h"
#include "items/core/SubSysPack.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipment/HeroEquipSet.h"
#include "player/ContextSignal.h"
#include "ui/util/CollectionUtils.h"

#include <algorithm>

namespace Vek::Module::Inventory {
namespace {

// A position packs the hero above the low 16 bits: 458755 is 7 * 65536 + 3, so HeroOf gives 7 and
// SlotOf gives 3.
std::uint32_t HeroOf(std::int64_t position) { return static_cast<std::uint32_t>(position >> 16); }
int SlotOf(std::int64_t position) { return static_cast<int>(position & 0xFFFF); }

} // namespace

int SubSysEquipment::GetEnhanceCost(const EquipmentItem& item) {
    // The table key holds the enhance level in the low half and the wear slot above it: level 5 in
    // slot 2 passes 131077 to KeyFormula.
    const std::int32_t key = Core::KeyFormula(static_cast<std::uint32_t>(item.Enhance()) |
                                              static_cast<std::uint32_t>(item.EquipSlot()) << 16u);
    const EnhanceConfig* row = item.enhConfig ? (*item.enhConfig)[key] : nullptr;
    if (!row || !item.eqConfig) return 0;
    return EnhanceCost(item.EnhanceCostFactor(), row->unitcost());
}

// For example, a factor of 1.5 and a unit cost of 75 make 112.5, which becomes 112.
int SubSysEquipment::EnhanceCost(float costMulti, std::int32_t unitcost) {
    return static_cast<int>(costMulti * static_cast<float>(unitcost));
}

// The signal made here gives PostAlter something to dispatch on until Inject replaces it with the
// context's signal. Listeners added to this first object are not carried over.
SubSysEquipment::SubSysEquipment() : heroeqchange(std::make_shared<HeroEquipChangeSignal>()) {}

void SubSysEquipment::Inject(Engine::Injector& injector) {
    if (auto found = injector.Binder().GetOrBindSingle<SubSysPack>()) pack = found.get();
    if (auto found = injector.Binder().GetOrBindSingle<ItemModel>()) {
        model = found.get();
        itemCheck = found->check;
    }
    heroeqchange = Core::ContextSignal<HeroEquipChangeSignal>(injector);
}

bool SubSysEquipment::IsEquipment(const Item& item) {
    return item.itemTypeConfig && item.itemTypeConfig->rough() == Rough::Equipment;
}

// The load flag chooses only between the pack's Load and Add. The item reaches the pack even when
// it has no valid wear slot; it is then just left out of the sorted lists, which therefore hold no
// null entries.
void SubSysEquipment::IntoPack(const ItemPtr& item, bool load) {
    if (pack) load ? pack->Load(item) : pack->Add(item);
    auto equipment = std::dynamic_pointer_cast<EquipmentItem>(item);
    const int slot = equipment ? equipment->EquipSlot() : -1;
    if (slot < 0 || slot >= HeroEquipment::EQ_SLOTS) return;
    auto& list = equiplist[static_cast<std::size_t>(slot)];
    // Higher grade first; a new item goes before the older ones of its grade.
    Utils::CollectionUtils::OrderedInsert(
        list, equipment, [](const auto& a, const auto& b) { return b->EquipGrade() - a->EquipGrade(); });
}

void SubSysEquipment::OutOfPack(const ItemPtr& item) {
    if (pack) pack->Remove(item);
    // The item is searched in all lists, not just the one of its current wear slot, so removal
    // does not depend on the slot it was filed under.
    for (auto& list : equiplist) std::erase(list, std::dynamic_pointer_cast<EquipmentItem>(item));
}

void SubSysEquipment::ArmSet(const ItemPtr& item, std::int64_t position, bool arm) {
    // Pieces placed before LoadEnd are not armed here, because isInit is still false.
    if (!eqset || !isInit || SlotOf(position) >= kBoundSlots) return;
    arm ? eqset->Arm(HeroOf(position), item) : eqset->Disarm(HeroOf(position), item);
}

// The slot number matters only for worn pieces: slot 14 goes to Equip with its number, while slot
// 15 and above go to Yoke without one. Unplace must mirror this choice, using the position the
// item was placed at.
void SubSysEquipment::Place(const ItemPtr& item, std::int64_t position) {
    HeroEquipment& hero = GetHeroEquipment(HeroOf(position));
    if (SlotOf(position) >= kBoundSlots)
        hero.Yoke(item);
    else
        hero.Equip(item, SlotOf(position));
    ArmSet(item, position, true);
}

void SubSysEquipment::Unplace(const ItemPtr& item, std::int64_t position) {
    HeroEquipment& hero = GetHeroEquipment(HeroOf(position));
    if (SlotOf(position) >= kBoundSlots)
        hero.UnYoke(item);
    else
        hero.Disarm(item, SlotOf(position));
    ArmSet(item, position, false);
}

void SubSysEquipment::Add(const ItemPtr& item) {
    if (!item || !IsEquipment(*item)) return;
    // An item added before LoadEnd counts as part of the initial list and is loaded into the pack
    // instead of added.
    if (item->Position() == 0)
        IntoPack(item, !isInit);
    else
        Place(item, item->Position());
}

void SubSysEquipment::Remove(const ItemPtr& item) {
    if (!item || !IsEquipment(*item)) return;
    if (item->Position() == 0)
        OutOfPack(item);
    else
        Unplace(item, item->Position());
}

void SubSysEquipment::Load(const ItemPtr& item) {
    if (!item || !IsEquipment(*item)) return;
    if (item->Position() == 0)
        IntoPack(item, true);
    else
        Place(item, item->Position());
}

// The item already carries its new position, so the old one has to come in as pre. The old place
// is left first and the new one entered second, each with its own report: taking a piece from hero
// 7, slot 3 to the pack calls EquipChange(7) and then PackListChange. Moves between bound slots
// are stored but not reported.
void SubSysEquipment::ChangePosition(const ItemPtr& item, std::int64_t pre) {
    if (!item || !IsEquipment(*item)) return;
    if (pre != 0) {
        Unplace(item, pre);
        if (SlotOf(pre) < kBoundSlots && itemCheck) itemCheck->EquipChange(HeroOf(pre));
    } else {
        OutOfPack(item);
        if (itemCheck) itemCheck->PackListChange();
    }
    const std::int64_t position = item->Position();
    if (position != 0) {
        Place(item, position);
        if (SlotOf(position) < kBoundSlots && itemCheck) itemCheck->EquipChange(HeroOf(position));
    } else {
        IntoPack(item, false);
        if (itemCheck) itemCheck->PackListChange();
    }
}

void SubSysEquipment::ChangeAttribute(const ItemPtr& item) {
    if (!item) return;
    if (item->Position() == 0) {
        if (pack) pack->ChangeAttribute(item);
    } else if (itemCheck) {
        itemCheck->BattlePointChange(HeroOf(item->Position()));
    }
}

std::shared_ptr<EquipmentItem> SubSysEquipment::StoredEquipment(std::int64_t uid) const {
    // The range is tested before narrowing to 32 bits; otherwise 4294967297 would become 1 and
    // could match an unrelated item.
    if (!model || uid < 0 || uid > 0xFFFFFFFF) return nullptr;
    const ItemPtr item = model->Item(static_cast<std::uint32_t>(uid));
    return item && IsEquipment(*item) ? std::dynamic_pointer_cast<EquipmentItem>(item) : nullptr;
}

void SubSysEquipment::EquipJewelChange(std::int64_t equipUid) {
    const auto piece = StoredEquipment(equipUid);
    if (!piece) return;
    // Both bits are needed: the jewel words depend on which jewels are mounted, and the totals
    // include them. When only a jewel's attributes change, EquipJewelAttrChange marks the totals
    // alone.
    piece->SetDirty(EquipmentItem::DIRTY_JEWEL | EquipmentItem::DIRTY_TOTALPROP);
    if (!itemCheck) return;
    itemCheck->JewelChange(piece->UniqueId());
    itemCheck->BattlePointChange(piece->EquipHero());
}

void SubSysEquipment::EquipJewelAttrChange(std::int64_t equipUid) {
    const auto piece = StoredEquipment(equipUid);
    if (!piece) return;
    if (itemCheck) itemCheck->BattlePointChange(piece->EquipHero());
    piece->SetDirty(EquipmentItem::DIRTY_TOTALPROP);
}

// Runs before the item's id changes, while it can still be taken out under its old data; PostAlter
// puts it back under the new data. A worn piece stays in its HeroEquipment and only leaves the set
// bookkeeping in between, so the two calls must come as a pair.
void SubSysEquipment::PreAlter(const ItemPtr& item, std::uint32_t) {
    if (!item) return;
    if (item->Position() == 0)
        OutOfPack(item);
    else
        ArmSet(item, item->Position(), false);
}

void SubSysEquipment::PostAlter(const ItemPtr& item, std::uint32_t) {
    if (!item) return;
    if (item->Position() == 0) {
        IntoPack(item, false);
        return;
    }
    ArmSet(item, item->Position(), true);
    // Since a worn piece keeps its place, no position change is reported; this signal tells
    // listeners that the hero's equipment differs.
    if (SlotOf(item->Position()) < kBoundSlots && heroeqchange)
        heroeqchange->Dispatch(HeroOf(item->Position()));
}

void SubSysEquipment::Logout() {
    // This ends the life of every HeroEquipment, so pointers and references handed out earlier
    // must not be kept past logout.
    heroEq.clear();
    for (auto& list : equiplist) list.clear();
}

HeroEquipment& SubSysEquipment::GetHeroEquipment(std::uint32_t heroUid) {
    // An existing entry is left as it is. Map entries do not move when others are inserted, so the
    // reference stays valid until Logout.
    return heroEq.try_emplace(heroUid, static_cast<int>(heroUid)).first->second;
}

const HeroEquipment* SubSysEquipment::ToGetHeroEquipment(std::uint32_t heroUid) const {
    const auto found = heroEq.find(heroUid);
    return found == heroEq.end() ? nullptr : &found->second;
}

std::shared_ptr<EquipmentItem> SubSysEquipment::TopEquip(int slot) const {
    if (slot < 0 || slot >= HeroEquipment::EQ_SLOTS) return nullptr;
    const auto& list = equiplist[static_cast<std::size_t>(slot)];
    return list.empty() ? nullptr : list.front();
}

} // namespace Vek::Module::Inventory
