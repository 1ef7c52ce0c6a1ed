/*
 * Keeps one process-wide list of relations between a horse, its rider and its souls, and tells
 * listeners when one changes. Lookups are linear scans by horse or hero id. A relation enters the
 * list once a horse or a soul is equipped through it, and leaves when a soul is taken out and
 * neither souls nor rider remain. Each change finishes its own state first and calls the listeners
 * last, so they can read the list as it now stands.
 */
#include "items/horses/HeroHorse.h"

#include "data/config/ConstVars.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSoulItem.h"

#include <algorithm>

namespace Vek::Module::Horse {

std::vector<HeroHorse::Ptr> HeroHorse::relations;
HeroHorse::PositionListeners HeroHorse::onHorsePositionChangeSuccess;
HeroHorse::SoulListeners HeroHorse::onHorseSoulPositionChangeSuccess;

void HeroHorse::PositionListeners::Add(const void* key,
                                       std::function<void(bool, const std::shared_ptr<HorseItem>&)> call) {
    entries.emplace_back(key, std::move(call));
}
void HeroHorse::PositionListeners::Remove(const void* key) {
    // Drops each entry under the key, so one key used for two listeners loses both at once.
    entries.remove_if([key](const auto& entry) { return entry.first == key; });
}
void HeroHorse::PositionListeners::Invoke(bool equipped, const std::shared_ptr<HorseItem>& horse) const {
    // A listener may remove itself while it is called.
    const auto copy = entries;
    for (const auto& [key, call] : copy) call(equipped, horse);
}
void HeroHorse::SoulListeners::Add(const void* key, std::function<void()> call) {
    entries.emplace_back(key, std::move(call));
}
void HeroHorse::SoulListeners::Remove(const void* key) {
    entries.remove_if([key](const auto& entry) { return entry.first == key; });
}
void HeroHorse::SoulListeners::Invoke() const {
    // The calls run over a snapshot: a listener may add or remove entries, but one removed midway
    // is still called this round.
    const auto copy = entries;
    for (const auto& [key, call] : copy) call();
}

// Returns an object even for an unknown id, but a fresh one is not listed. Two calls for the same
// unlisted id therefore give two separate relations until one of them is listed.
HeroHorse::Ptr HeroHorse::GetHeroHorseByHorseID(int id) {
    if (Ptr listed = HorseIfEquipOrNot(id)) return listed;
    auto fresh = std::make_shared<HeroHorse>();
    fresh->horseId = id;
    return fresh;
}

HeroHorse::Ptr HeroHorse::HeroHasHorse(int hero) {
    const auto found =
        std::find_if(relations.begin(), relations.end(), [hero](const Ptr& r) { return r->heroId == hero; });
    return found == relations.end() ? nullptr : *found;
}

HeroHorse::Ptr HeroHorse::HorseIfEquipOrNot(int id) {
    const auto found =
        std::find_if(relations.begin(), relations.end(), [id](const Ptr& r) { return r->horseId == id; });
    return found == relations.end() ? nullptr : *found;
}

bool HeroHorse::RemoveHorse(int id) {
    const auto found =
        std::find_if(relations.begin(), relations.end(), [id](const Ptr& r) { return r->horseId == id; });
    if (found == relations.end()) return false;
    relations.erase(found);
    return true;
}

void HeroHorse::InjectHorseWhenHorseHasRelation(const ItemPtr& item) {
    if (!item) return;
    Ptr listed = HorseIfEquipOrNot(static_cast<int>(item->UniqueId()));
    // A horse already set is kept. An item of another type casts to null, so the relation stays
    // open for a later call.
    if (listed && !listed->horse) listed->horse = std::dynamic_pointer_cast<HorseItem>(item);
}

// The listeners go too, so whoever still wants news must add itself again.
void HeroHorse::Clear() {
    relations.clear();
    onHorsePositionChangeSuccess.entries.clear();
    onHorseSoulPositionChangeSuccess.entries.clear();
}

void HeroHorse::ListOnce() {
    // shared_from_this needs the relation to be owned by a shared_ptr already; one on the stack
    // would throw here.
    if (!HorseIfEquipOrNot(horseId)) relations.push_back(shared_from_this());
}

// With soulSlots 3, slots 0 to 2 pass. A count above 8 is cut to the array's size.
bool HeroHorse::UsableSlot(int slot) const { return slot >= 0 && slot < std::min(soulSlots, EQ_SLOTS); }

void HeroHorse::EquipHorse(int hero, const ItemPtr& item) {
    heroId = hero;
    horse = std::dynamic_pointer_cast<HorseItem>(item);
    // Without a horse or its config the count is 0, and UsableSlot then refuses each slot. The
    // horse must be set before this and before SetHoleCount, as both read it.
    soulSlots = horse && horse->horseInfoConfig ? horse->horseInfoConfig->soulCount() : 0;
    SetHoleCount();
    ListOnce();
    onHorsePositionChangeSuccess.Invoke(true, horse);
}

void HeroHorse::DisarmHorse(const ItemPtr&) {
    heroId = 0;
    onHorsePositionChangeSuccess.Invoke(false, nullptr);
}

// Rebuilds holeCount as a list of slot numbers, one per hole: with 3 holes and constant values 1,
// 4, 6, 7 it becomes 1, 4, 6.
void HeroHorse::SetHoleCount() {
    holeCount.clear();
    if (!horse || !horse->horseAwakeConfig || !horse->constVars) return;
    const Core::ConstVars constants(horse->constVars);
    const std::span<const std::int32_t> slots = constants.GetIntValues(kHoleSlotsConst);
    holeCount.assign(static_cast<std::size_t>(std::max(0, horse->horseAwakeConfig->holeCount())), 0);
    for (std::size_t k = 0; k < holeCount.size() && k < slots.size(); ++k) holeCount[k] = slots[k];
    // Souls may have been placed before the horse was known, when AddHole does nothing, so they
    // are checked against the holes again.
    for (int slot = 0; slot < EQ_SLOTS; ++slot)
        if (horseSouls_[static_cast<std::size_t>(slot)])
            AddHole(horseSouls_[static_cast<std::size_t>(slot)], slot);
}

// Leaves holeCount as it is; it flags the soul if its slot is among the holes.
void HeroHorse::AddHole(const ItemPtr& item, int slot) {
    if (!horse || !std::dynamic_pointer_cast<HorseSoulItem>(item)) return;
    if (std::find(holeCount.begin(), holeCount.end(), slot) != holeCount.end()) HaveHole(item, true);
}

void HeroHorse::HaveHole(const ItemPtr& item, bool flag) {
    if (!horse) return;
    if (auto soul = std::dynamic_pointer_cast<HorseSoulItem>(item)) soul->haveHole = flag;
}

namespace {

// Gives each slot its own byte of soulDetail: type 5 in slot 2 is 5 << 16, or 327680. The
// narrowing to 8 bits keeps a large or negative type out of the neighbouring slots.
std::uint64_t SoulTypeBits(const HeroHorse::ItemPtr& item, int slot) {
    const auto soul = std::dynamic_pointer_cast<HorseSoulItem>(item);
    const auto type = static_cast<std::uint64_t>(static_cast<std::uint8_t>(soul ? soul->SoulType() : 0));
    return type << (8 * slot);
}

} // namespace

void HeroHorse::EquipHorseSoul(const ItemPtr& item, int slot) {
    PlaceHorseSoul(item, slot);
    ListOnce();
    onHorseSoulPositionChangeSuccess.Invoke();
}

void HeroHorse::PlaceHorseSoul(const ItemPtr& item, int slot) {
    if (!UsableSlot(slot)) return;
    ItemPtr& held = horseSouls_[static_cast<std::size_t>(slot)];
    // A slot counts once: a soul that replaces another takes over its count.
    if (held) {
        // Replacing type 3 by type 5 in slot 1 takes off 0x300 and later adds 0x500, while the
        // slot count ends unchanged.
        soulDetail -= SoulTypeBits(held, slot);
        --efficientSlots;
    }
    held = item;
    AddHole(item, slot);
    soulDetail += SoulTypeBits(item, slot);
    ++efficientSlots;
}

void HeroHorse::DisarmHorseSoul(const ItemPtr& item, int slot) {
    if (!horse) return;
    // The very same object must sit in the slot, so a call naming a soul that was since replaced
    // cannot empty its successor's slot.
    if (UsableSlot(slot) && item && horseSouls_[static_cast<std::size_t>(slot)] == item) {
        HaveHole(item, false);
        horseSouls_[static_cast<std::size_t>(slot)].reset();
        --efficientSlots;
        soulDetail -= SoulTypeBits(item, slot);
    }
    // The list may hold the last owner of this relation, so no member may be touched after the
    // removal; the listeners called next are static.
    if (efficientSlots == 0 && heroId == 0 && HorseIfEquipOrNot(horseId).get() == this) RemoveHorse(horseId);
    onHorseSoulPositionChangeSuccess.Invoke();
}

} // namespace Vek::Module::Horse
