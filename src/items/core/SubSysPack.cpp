/*
 * Holds the pack's items in one map by key and passes each change on to the sort lists whose
 * filter accepts the item. An item whose count is zero stays in the map but is kept out of the
 * lists, so the lists show only what the player really has. A full load runs in two steps: Load
 * fills the map alone, then LoadEnd fills the lists in one pass. Outside a load, Add, Remove and
 * ChangeCount update the map or the lists at once and tell the optional watchers.
 */
#include "items/core/SubSysPack.h"

#include "core/Debugger.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "items/core/AssembleWatcher.h"
#include "items/core/HeroRoster.h"
#include "items/core/Item.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/core/ItemTools.h"
#include "items/core/RoughKind.h"
#include "player/ContextSignal.h"

namespace Vek::Module::Inventory {
namespace {

constexpr int kSoulShardType = 71;
constexpr int kUncountedSeparateType = 70;
constexpr int kEquipShardType = 33;
constexpr int kHeroShardType = 34;
constexpr int kSealShardType = 76;

int Rough(const Item& item) { return item.itemTypeConfig ? item.itemTypeConfig->rough() : -1; }
int TypeId(const Item& item) { return item.itemTypeConfig ? item.itemTypeConfig->typeId() : -1; }
// Tests one bit of the config row's display mask, so a single item can show in several lists: a
// mask of 5 (binary 101) passes bits 0 and 2, which puts it in the Pack_All and Pack_HeroShard
// lists. An item without a config row passes none.
template <int Bit>
bool Displayed(const Item& item) {
    return item.itemTypeConfig && (item.itemTypeConfig->display() & (1 << Bit)) != 0;
}

// The filter of each pack list, named for its list.
bool SortPackAll(const Item& item) { return Displayed<0>(item); }
bool SortPackEquip(const Item& item) { return Displayed<1>(item); }
bool SortPackHeroShard(const Item& item) { return Displayed<2>(item); }
bool SortPackJewel(const Item& item) { return Displayed<3>(item); }
bool SortPackComsumable(const Item& item) { return Displayed<4>(item); }
bool SortPackSoulShard(const Item& item) { return TypeId(item) == kSoulShardType; }
bool SortPackSoul(const Item& item) {
    return Rough(item) == Rough::HorseSoul && TypeId(item) != kUncountedSeparateType;
}
bool SortPackHorse(const Item& item) { return Rough(item) == Rough::Horse; }
bool SortPackHorseBreak(const Item& item) { return SortPackHorse(item) && item.HasAssembleRow(-1); }
bool SortPackEquipAssemble(const Item& item) { return TypeId(item) == kEquipShardType; }
bool SortPackHeroAssemble(const Item& item) { return TypeId(item) == kHeroShardType; }
bool SortPackEquipBreak(const Item& item) {
    return Rough(item) == Rough::Equipment && item.HasAssembleRow(0);
}
bool SortPackSeal(const Item& item) { return Rough(item) == Rough::SealItem; }
bool SortPackBreakSeal(const Item& item) { return SortPackSeal(item) && item.HasAssembleRow(0); }
bool SortPackSealAssemble(const Item& item) { return TypeId(item) == kSealShardType; }
bool SortDisruptEquip(const Item& item) {
    return Rough(item) == Rough::Equipment && item.HasAssembleRow(2) && item.AwakeLevel() == 0;
}

struct ListSpec {
    PackSortType type;
    bool lazy;
    SortPack::Filter filter;
};

// One row per pack list; Pack_HeroBreak has none.
constexpr ListSpec kLists[] = {
    {PackSortType::Pack_All, false, &SortPackAll},
    {PackSortType::Pack_Equip, false, &SortPackEquip},
    {PackSortType::Pack_HeroShard, false, &SortPackHeroShard},
    {PackSortType::Pack_Jewel, false, &SortPackJewel},
    {PackSortType::Pack_Consumable, false, &SortPackComsumable},
    {PackSortType::Pack_SoulShard, false, &SortPackSoulShard},
    {PackSortType::Pack_Soul, false, &SortPackSoul},
    {PackSortType::Pack_Horse, false, &SortPackHorse},
    {PackSortType::Pack_HorseBreak, true, &SortPackHorseBreak},
    {PackSortType::Pack_EquipAssemble, true, &SortPackEquipAssemble},
    {PackSortType::Pack_HeroAssemble, true, &SortPackHeroAssemble},
    {PackSortType::Pack_EquipBreak, true, &SortPackEquipBreak},
    {PackSortType::Pack_Soul_Enhance, false, &SortPackSoul},
    {PackSortType::Pack_Seal, true, &SortPackSeal},
    {PackSortType::Pack_SealBreak, false, &SortPackBreakSeal},
    {PackSortType::Pack_SealAssemble, true, &SortPackSealAssemble},
    {PackSortType::Pack_Disrupt, false, &SortDisruptEquip},
};

bool IsSeparateKind(int rough) {
    switch (rough) {
        case Rough::Equipment:
        case Rough::Jewel:
        case Rough::Agate:
        case Rough::Horse:
        case Rough::HorseSoul:
        case Rough::SealItem:
            return true;
        default:
            return false;
    }
}

} // namespace

// The sort type's value is the index into sorts; a type without a row keeps an empty optional,
// which is why the loops below test each list. The signal made here lets ChangeCount dispatch
// without a null check until Inject puts the context's signal in its place.
SubSysPack::SubSysPack() : sortChange(std::make_shared<ItemSortChangeSignal>()) {
    for (const ListSpec& spec : kLists)
        sorts[static_cast<std::size_t>(spec.type)].emplace(spec.type, spec.lazy, spec.filter);
}

SubSysPack::~SubSysPack() = default;

void SubSysPack::Inject(Engine::Injector& injector) {
    sortChange = Core::ContextSignal<ItemSortChangeSignal>(injector);
    if (auto tools = injector.Binder().GetOrBindSingle<ItemTools>()) itool = tools.get();
}

// The lists are emptied but not destroyed, so their filters are still there for the next login.
void SubSysPack::Logout() {
    packitem.clear();
    for (auto& list : sorts)
        if (list) list->Clear();
}

// Callers check first that the count is above zero.
void SubSysPack::InsertEverywhere(const ItemPtr& item) {
    for (auto& list : sorts)
        if (list && list->Accepts(*item)) list->Insert(item);
}

// The filters are asked again here, so the item must still answer them as it did when it was
// inserted. That is why PreAlter removes an item before it is altered and PostAlter adds it
// afterwards.
void SubSysPack::RemoveEverywhere(const Item& item) {
    for (auto& list : sorts)
        if (list && list->Accepts(item)) list->Remove(item);
}

// A key that is already held ends the call before the lists and watchers are touched, so the same
// item isn't inserted twice. An item with count 0 enters only the map; ChangeCount puts it into
// the lists once it has a count.
void SubSysPack::Add(const ItemPtr& item) {
    if (!packitem.try_emplace(item->Key(), item).second) return;
    if (item->Count() > 0) InsertEverywhere(item);
    if (icheck) icheck->PackListChange();
    if (awatch) awatch->AddItem(*item);
}

// The first item under a key wins, and a later one is logged and dropped. The lists and icheck
// wait for LoadEnd, which spares them an update per item.
void SubSysPack::Load(const ItemPtr& item) {
    const auto [it, fresh] = packitem.try_emplace(item->Key(), item);
    if (!fresh) {
        Core::Debugger::LogError("An element with the same key already exists in the dictionary where key:" +
                                 std::to_string(item->Key()) + "    id:" + std::to_string(item->ItemId()) +
                                 "   uid:" + std::to_string(item->UniqueId()));
        return;
    }
    if (awatch) awatch->AddItem(*item);
}

// Walks the whole map, not just the items loaded since the last call.
void SubSysPack::LoadEnd() {
    for (const auto& [key, item] : packitem)
        if (item->Count() > 0) InsertEverywhere(item);
    if (icheck) icheck->PackListChange();
}

void SubSysPack::Remove(const ItemPtr& item) {
    // Held by value: erasing the map entry may drop the last other handle.
    const ItemPtr keep = item;
    // Works by key and goes on even when the map holds nothing under it, so the lists and watchers
    // are updated in either case.
    packitem.erase(keep->Key());
    RemoveEverywhere(*keep);
    if (icheck) icheck->PackListChange();
    if (awatch) awatch->RemoveItem(*keep);
}

// The item already carries its new count, and pre is the one before. From 0 to 5 it enters the
// lists; from 5 to 0 it leaves them but stays in the map; from 5 to 3 it keeps its membership, and
// each accepting list is told of the change and announced through sortChange. With equal counts
// other than 0, only awatch hears of it.
void SubSysPack::ChangeCount(const ItemPtr& item, std::int64_t pre) {
    const std::int64_t now = item->Count();
    if (pre == 0) {
        if (icheck) icheck->PackListChange();
        if (now > 0) InsertEverywhere(item);
    } else if (now == 0) {
        if (icheck) icheck->PackListChange();
        if (pre > 0) RemoveEverywhere(*item);
    } else if (pre != now) {
        for (auto& list : sorts) {
            if (!list || !list->Accepts(*item)) continue;
            list->Change(*item);
            sortChange->Dispatch(list->SortType());
        }
    }
    if (awatch) awatch->UpdateItem(*item);
}

void SubSysPack::ChangeAttribute(const ItemPtr& item) {
    // Without a count the item is in no list, so there is nothing to reorder.
    if (item->Count() <= 0) return;
    for (auto& list : sorts)
        if (list && list->Accepts(*item)) list->Change(*item);
}

const SubSysPack::List& SubSysPack::GetItemSorted(PackSortType type) {
    // Static, so that the reference returned for a type without a list stays valid after the call.
    static const List kNone;
    const auto index = static_cast<std::size_t>(type);
    if (index >= sorts.size() || !sorts[index]) return kNone;
    return sorts[index]->Get();
}

// Results come in key order, and items with count 0 are offered to the predicate too.
SubSysPack::List SubSysPack::GetPackItem(const std::function<bool(const Item&)>& predicate) const {
    List found;
    for (const auto& [key, item] : packitem)
        if (predicate(*item)) found.push_back(item);
    return found;
}

bool SubSysPack::HasPackItem(const std::function<bool(const Item&)>& predicate) const {
    for (const auto& [key, item] : packitem)
        if (predicate(*item)) return true;
    return false;
}

// Where the number comes from depends on the kind of the id; heroUid matters for heroes alone.
int SubSysPack::GetItemCountByID(std::uint32_t id, std::uint32_t heroUid) const {
    const int kind = itool ? itool->GetItemType(id) : -1;
    const int type = itool ? itool->GetItemTypeID(id) : -1;
    if (IsSeparateKind(kind) && type != kUncountedSeparateType) {
        // Items of these kinds are held one by one under their own keys, so entries are counted
        // instead of their counts: three swords with the same id give 3.
        int count = 0;
        for (const auto& [key, item] : packitem)
            if (item->ItemId() == id) ++count;
        return count;
    }
    if (kind == Rough::Currency) {
        const ItemPtr item = imodel ? imodel->GetItemOrMake(static_cast<int>(id)) : nullptr;
        return item ? static_cast<int>(item->Count()) : 0;
    }
    if (kind == Rough::Hero) {
        if (!heroes) return 0;
        return heroes->GetCardHadNum(static_cast<int>(id) - Item::HERO_FIX, heroUid);
    }
    // What remains is stacked under a key equal to its id, so one lookup gives the total: a stack
    // of 40 gives 40, and a missing one 0.
    const auto found = packitem.find(id);
    return found == packitem.end() ? 0 : static_cast<int>(found->second->Count());
}

} // namespace Vek::Module::Inventory
