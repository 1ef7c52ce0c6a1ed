/*
 * Places horse souls by their item position, which is 0 in the pack and otherwise packs the
 * horse's uid and the slot into one number. HorseOf and SlotOf split that number, and the horse
 * part finds the HeroHorse relation whose slot is filled or freed. ChangePosition keeps the map,
 * the pack and the relation in step when a soul moves. Reports carry the soul's key and the hero
 * whose battle points it affects, read from the relation or through the item model.
 */
#include "items/horses/SubSysHorseSoul.h"

#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "items/core/Item.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemModel.h"
#include "items/core/RoughKind.h"
#include "items/core/SubSysPack.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSoulKinds.h"

namespace Vek::Module::Horse {
namespace {

// The low four bits are the slot, the rest the horse. Horse 37 with slot 3 is 37 * 16 + 3 = 595;
// 595 >> 4 gives 37 and 595 & 15 gives 3. The unsigned cast makes the shift fill with zeros.
int HorseOf(std::int64_t position) { return static_cast<int>(static_cast<std::uint64_t>(position) >> 4); }
int SlotOf(std::int64_t position) { return static_cast<int>(position & 0xF); }

} // namespace

void SubSysHorseSoul::Inject(Engine::Injector& injector) {
    if (auto found = injector.Binder().GetOrBindSingle<Inventory::SubSysPack>()) pack = found.get();
    if (auto found = injector.Binder().GetOrBindSingle<Inventory::ItemModel>()) {
        imodel = found.get();
        itemCheck = found->check;
    }
}

bool SubSysHorseSoul::IsSoul(const Inventory::Item& item) {
    return item.itemTypeConfig && item.itemTypeConfig->rough() == Inventory::Rough::HorseSoul;
}

// A hero of 0 stands for no rider, as when the soul lies in the pack.
void SubSysHorseSoul::Report(const Inventory::Item& soul, std::uint32_t hero) {
    if (!itemCheck) return;
    itemCheck->HorseSoulChange(soul.Key());
    itemCheck->BattlePointChange(hero);
}

void SubSysHorseSoul::Add(const Inventory::ItemPtr& item) {
    if (!item || !IsSoul(*item)) return;
    const std::int64_t position = item->Position();
    if (position == 0) {
        horseSoulItems.try_emplace(item->Key(), item);
        if (pack) pack->Add(item);
        return;
    }
    // A soul whose horse is not bound yet waits in a relation that knows no slots.
    HeroHorse::Ptr relation = HeroHorse::GetHeroHorseByHorseID(HorseOf(position));
    // The slot is filled only when the relation already counts soul slots.
    if (relation->soulSlots > 0) relation->EquipHorseSoul(item, SlotOf(position));
}

void SubSysHorseSoul::Remove(const Inventory::ItemPtr& item) {
    if (!item || !IsSoul(*item)) return;
    const std::int64_t position = item->Position();
    if (position != 0) {
        // A slotted soul is in neither the pack nor the map, so freeing its slot is all there is
        // to do.
        HeroHorse::GetHeroHorseByHorseID(HorseOf(position))->DisarmHorseSoul(item, SlotOf(position));
        return;
    }
    if (pack) pack->Remove(item);
    horseSoulItems.erase(item->Key());
}

void SubSysHorseSoul::Load(const Inventory::ItemPtr& item) {
    if (!item || !IsSoul(*item)) return;
    if (item->Position() != 0) {
        Add(item);
        return;
    }
    horseSoulItems.try_emplace(item->Key(), item);
    if (pack) pack->Add(item);
}

// pre is the old position and the item already holds the new one. Moving from 595 (horse 37, slot
// 3) to 610 (horse 38, slot 2) frees the first slot, passes through pack and map, then fills the
// second. A move from or to 0 runs just one half.
void SubSysHorseSoul::ChangePosition(const Inventory::ItemPtr& item, std::int64_t pre) {
    if (!item || !IsSoul(*item)) return;
    if (pre != 0) {
        HeroHorse::Ptr relation = HeroHorse::GetHeroHorseByHorseID(HorseOf(pre));
        // The relation may exist before its horse is set, so the horse is fetched from the item
        // model before the soul is taken out.
        if (!relation->horse && imodel)
            relation->horse =
                std::dynamic_pointer_cast<HorseItem>(imodel->Item(static_cast<std::uint32_t>(HorseOf(pre))));
        relation->DisarmHorseSoul(item, SlotOf(pre));
        if (pack) pack->Add(item);
        horseSoulItems.try_emplace(item->Key(), item);
        // Names the hero of the old horse; the second half reports the new one, so a move between
        // two riders' horses updates both.
        Report(*item, static_cast<std::uint32_t>(relation->heroId));
    }
    const std::int64_t position = item->Position();
    if (position != 0) {
        HeroHorse::Ptr relation = HeroHorse::GetHeroHorseByHorseID(HorseOf(position));
        relation->EquipHorseSoul(item, SlotOf(position));
        if (pack) pack->Remove(item);
        horseSoulItems.erase(item->Key());
        Report(*item, static_cast<std::uint32_t>(relation->heroId));
    }
}

void SubSysHorseSoul::ChangeAttribute(const Inventory::ItemPtr& item) {
    if (item) Report(*item, GetEquipHero(*item));
}

// Takes an unslotted soul out of the pack until PostAlter adds it again, so the two calls have to
// come as a pair.
void SubSysHorseSoul::PreAlter(const Inventory::ItemPtr& item, std::uint32_t) {
    if (item && item->Position() == 0 && pack) pack->Remove(item);
}

void SubSysHorseSoul::PostAlter(const Inventory::ItemPtr& item, std::uint32_t) {
    if (!item) return;
    if (item->Position() == 0) {
        if (pack) pack->Add(item);
        return;
    }
    Report(*item, GetEquipHero(*item));
}

// Goes from soul to horse to rider: position 595 names horse 37, and if that horse's own position
// is 12 the result is 12. An unridden horse has position 0, so it gives 0 too.
std::uint32_t SubSysHorseSoul::GetEquipHero(const Inventory::Item& soul) const {
    if (soul.Position() == 0 || !imodel) return 0;
    const Inventory::ItemPtr horse = imodel->Item(static_cast<std::uint32_t>(HorseOf(soul.Position())));
    return horse ? static_cast<std::uint32_t>(horse->Position()) : 0u;
}

std::vector<Inventory::ItemPtr> SubSysHorseSoul::GetPackItem(bool withExp, bool withShards, bool withSouls,
                                                             Inventory::PackSortType soulSort) const {
    std::vector<Inventory::ItemPtr> list;
    if (!pack) return list;
    if (withShards) {
        const auto& shards = pack->GetItemSorted(Inventory::PackSortType::Pack_SoulShard);
        list.insert(list.end(), shards.begin(), shards.end());
    }
    if (withSouls) {
        const auto& souls = pack->GetItemSorted(soulSort);
        list.insert(list.end(), souls.begin(), souls.end());
    }
    // Experience stacks have no sorted list here; they are picked out of the whole pack by type
    // id, in the pack's own order, leaving out empty stacks.
    if (withExp)
        for (const auto& [key, item] : pack->PackItems())
            if (item->itemTypeConfig &&
                item->itemTypeConfig->typeId() == static_cast<int>(horseTypeId::HorseSoulExperience) &&
                item->Count() > 0)
                list.push_back(item);
    return list;
}

} // namespace Vek::Module::Horse
