// The item messages: the full list, its changes, relocations and the fast sync.

#include "core/Debugger.h"
#include "items/core/AssembleWatcher.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/core/RoughKind.h"
#include "items/core/SubSysCurrency.h"
#include "proto/S_Item_Change_0x31.h"
#include "proto/S_Item_List_0x30.h"
#include "proto/S_Item_Relocate_0x32.h"
#include "proto/S_Item_Sync_0x3C.h"

#include <algorithm>
#include <set>

namespace Vek::Module::Inventory {
namespace {

// Applies the server's item messages to the model's store and hands each changed item to the
// sub-system of its kind. The full list clears the model, refills it and sets listInited. That
// flag splits the other two inputs: item changes count only after it is set, the fast sync only
// before. Changes and relocations write the new value into the item first and then pass the old
// value along, so a sub-system can compare the two. The small helpers here unpack the packed
// words, whose count layout differs between stacks, currencies and the sync.
constexpr std::uint32_t ItemIdOf(std::uint64_t word) { return static_cast<std::uint32_t>(word & 0xFFFFu); }
// The count is the 32 bits above the 16-bit item id, read as signed. The word 0x503E9 gives id
// 0x3E9 (1001) and count 5.
constexpr std::int64_t StackCount(std::uint64_t word) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(word >> 16));
}
constexpr int CurrencySlot(std::uint64_t word) { return static_cast<int>(word & 0xFFu); }
// The count takes all 56 bits above the slot and is never negative. The word 0x6402 is slot 2 with
// count 100.
constexpr std::int64_t CurrencyCount(std::uint64_t word) { return static_cast<std::int64_t>(word >> 8); }
// The sync message's count: bits 8 to 31 as a signed 24-bit number.
constexpr std::int64_t SyncCurrencyCount(std::uint64_t word) {
    // Clearing the slot byte and casting to signed before the shift carries the sign down:
    // 0xFFFFFF02 is slot 2 with count -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(word) & 0xFFFFFF00u) >> 8;
}

void LogShortList(const char* message, const char* list, std::size_t index) {
    Core::Debugger::LogWarning(std::string("ItemModel: ") + message + " has no " + list + " for entry " +
                               std::to_string(index) + "; skipped");
}

// Guards the index into the 14-entry currency table. A slot byte can hold up to 255, so slot 14
// and above is logged and the caller skips that word.
bool ValidSlot(int slot, const char* message) {
    if (slot >= 0 && slot < ItemModel::kCurrencySlots) return true;
    Core::Debugger::LogWarning(std::string("ItemModel: ") + message + " names currency slot " +
                               std::to_string(slot) + ", outside 0..13; skipped");
    return false;
}

} // namespace

// Rebuilds the whole store. A list with the version already held returns before anything is
// touched, so a repeated list costs nothing and keeps the present item objects.
void ItemModel::OnItemList(const Core::PB::S_Item_List_0x30& message) {
    if (message.ver == ver) return;
    Clear();
    // The sub-systems would keep the old store's objects under the same keys, and a
    // pack that already holds a key keeps the first item it got.
    std::set<IItemSubSys*> emptied;
    // One sub-system may be plugged in for several rough kinds. The set lets each forget its items
    // just once.
    for (IItemSubSys* subsys : subsyses)
        if (subsys && emptied.insert(subsys).second) subsys->ForgetItems();
    ver = message.ver;

    for (std::size_t i = 0; i < message.stackable.size(); ++i) {
        // Stacks and stamps are parallel lists. With three stacks and two stamps, entry 2 is
        // logged and skipped instead of reading past the end.
        if (i >= message.stackstamp.size()) {
            LogShortList("the item list", "stamp", i);
            continue;
        }
        const std::uint64_t word = message.stackable[i];
        ItemPtr item = GetItemOrMake(static_cast<int>(ItemIdOf(word)));
        if (IsPlaceholder(item.get())) continue;
        item->SetCount(StackCount(word));
        item->SetTimestamp(message.stackstamp[i]);
        JudgeDated(item);
        // Loot items get their count, stamp and deadline check but are not loaded into a
        // sub-system.
        if (item->itemTypeConfig && item->itemTypeConfig->rough() == Rough::LootItem) continue;
        if (IItemSubSys* subsys = SubSysOf(*item)) subsys->Load(item);
    }
    for (const Core::PB::Item& record : message.separate) {
        ItemPtr item = factory ? factory->Make(record.id) : nullptr;
        if (IsPlaceholder(item.get()) || !item->itemTypeConfig) continue;
        // The uid is set before Key() is asked for below, as the store files the instance under
        // that key.
        item->UniqueId(record.uid);
        item->ApplyAttrs(record.attr);
        if (record.stampSpecified()) item->SetTimestamp(record.stamp());
        if (record.positionSpecified()) item->SetPosition(record.position());
        // try_emplace leaves an item already stored under this key in place; the log line then
        // names the key that came twice.
        const auto [it, fresh] = allitems.try_emplace(item->Key(), item);
        if (!fresh)
            Core::Debugger::Log("======================================>key:" + std::to_string(item->Key()) +
                                "    id:" + std::to_string(item->ItemId()) +
                                "   uid:" + std::to_string(item->UniqueId()));
        JudgeDated(item);
        if (IItemSubSys* subsys = SubSysOf(*item)) subsys->Load(item);
    }
    for (const std::uint64_t word : message.currency) {
        const int slot = CurrencySlot(word);
        if (!ValidSlot(slot, "the item list")) continue;
        const int id = currencyId[static_cast<std::size_t>(slot)];
        // A slot whose configured item id is 0 has no item to carry the count.
        if (id == 0) continue;
        ItemPtr item = GetItemOrMake(id);
        if (!item) continue;
        item->SetCount(CurrencyCount(word));
        if (IItemSubSys* subsys = SubSysOf(*item)) subsys->Load(item);
    }
    ApplyProtect(message.protect);
    // The field is optional, and an absent one means 0, so a value from an earlier list does not
    // linger.
    resigned = message.resignedSpecified() ? static_cast<int>(message.resigned()) : 0;
    GetTemperTimes(message.reftime(), message.reftimeSpecified());
    listInited = true;
    std::set<IItemSubSys*> ended;
    // LoadEnd runs only after stacks, instances and currencies are all loaded, and once for a
    // sub-system that serves more than one of these kinds.
    for (int rough : {Rough::Currency, Rough::Equipment, Rough::Jewel, Rough::Stackable}) {
        IItemSubSys* subsys = subsyses[static_cast<std::size_t>(rough)];
        if (subsys && ended.insert(subsys).second) subsys->LoadEnd();
    }
    luaichange->Dispatch();
    ShowHiddenDisruptMenu();
    luaichange->Dispatch();
}

// Applies one batch in a fixed order: stacks, removals, instances, currencies, then the notices.
// It needs the full list first, since changes build on the counts held. A version of 0 leaves the
// held version as it is.
void ItemModel::OnItemChange(const Core::PB::S_Item_Change_0x31& message) {
    if (!listInited || message.result != 0) return;
    if (message.ver != 0) ver = message.ver;
    if (check) check->BeginCheck();
    // Collects item ids so that each is announced once after the batch, however many entries
    // touched it.
    std::set<int> counted;

    for (std::size_t i = 0; i < message.stackable.size(); ++i) {
        const std::uint64_t word = message.stackable[i];
        if (i >= message.stackstamp.size()) {
            LogShortList("an item change", "stamp", i);
            continue;
        }
        ItemPtr item = GetItemOrMake(static_cast<int>(ItemIdOf(word)));
        if (!item) {
            Core::Debugger::LogWarning("ItemModel: item " + std::to_string(ItemIdOf(word)) +
                                       " of a change has no row; skipped");
            continue;
        }
        // The old count must be read before SetCount overwrites it. With 3 held and a word saying
        // 5, the log shows *2 and the sub-system gets the item at 5 with 3 as the old count.
        const std::int64_t pre = item->Count();
        item->SetCount(StackCount(word));
        item->SetTimestamp(message.stackstamp[i]);
        Core::Debugger::Log("====item get====: " + item->Name() + "*" + std::to_string(item->Count() - pre));
        if (IItemSubSys* subsys = SubSysOf(*item)) subsys->ChangeCount(item, pre);
        JudgeDated(item);
        counted.insert(static_cast<int>(item->ItemId()));
    }
    for (const std::uint32_t key : message.remove) {
        ItemPtr item = Item(key);
        if (!item) continue;
        Core::Debugger::Log("====item remove====: " + item->Name());
        counted.insert(static_cast<int>(item->ItemId()));
        // The sub-system is told while the store still holds the item. After that it leaves both
        // the store and the dated list, so the expiry check no longer meets it.
        if (IItemSubSys* subsys = SubSysOf(*item)) subsys->Remove(item);
        allitems.erase(key);
        std::erase(dated, item);
    }
    for (const Core::PB::Item& record : message.separate) {
        // A uid already in the store is an update of that same object, so holders of the item see
        // the change; any other uid is a new instance.
        if (ItemPtr item = Item(record.uid)) {
            if (item->ItemId() != record.id && factory) {
                IItemSubSys* subsys = SubSysOf(*item);
                const std::uint32_t oldId = item->ItemId();
                // PreAlter gets the coming id and PostAlter the former one, both on the sub-system
                // found before the change, so it can undo what it filed under the old id.
                if (subsys) subsys->PreAlter(item, record.id);
                factory->AlterItem(*item, record.id);
                if (subsys) subsys->PostAlter(item, oldId);
            }
            // Looked up again because the alteration may have changed which sub-system the item
            // belongs to. The attribute calls then bracket ApplyAttrs on the current one.
            IItemSubSys* subsys = SubSysOf(*item);
            if (subsys) subsys->PreChangeAttribute(item);
            item->ApplyAttrs(record.attr);
            if (subsys) subsys->ChangeAttribute(item);
            continue;
        }
        ItemPtr item = factory ? factory->Make(record.id) : nullptr;
        if (IsPlaceholder(item.get()) || !item->itemTypeConfig) continue;
        item->UniqueId(record.uid);
        if (record.stampSpecified()) item->SetTimestamp(record.stamp());
        item->ApplyAttrs(record.attr);
        // Stored before Add, so a lookup by key during that call already finds the item.
        allitems[item->Key()] = item;
        Core::Debugger::Log("====item get====: " + item->Name());
        if (record.positionSpecified()) item->SetPosition(record.position());
        if (IItemSubSys* subsys = SubSysOf(*item)) subsys->Add(item);
        JudgeDated(item);
        counted.insert(static_cast<int>(item->ItemId()));
    }
    for (const std::uint64_t word : message.currency) {
        const int slot = CurrencySlot(word);
        if (!ValidSlot(slot, "an item change")) continue;
        // Uses the currency sub-system's own item when one is injected, and the model's slot table
        // otherwise.
        ItemPtr item = currency ? currency->GetCurrencyItem(slot) : GetCurrencyItem(slot);
        if (!item) continue;
        const std::int64_t pre = item->Count();
        item->Count(CurrencyCount(word));
        const std::int64_t difference = item->Count() - pre;
        Core::Debugger::Log(
            std::string(difference >= 0 ? "====currency get====: " : "====currency lose====: ") +
            item->Name() + "*" + std::to_string(difference));
        if (IItemSubSys* subsys = SubSysOf(*item)) subsys->ChangeCount(item, pre);
        counted.insert(static_cast<int>(item->ItemId()));
    }
    // An empty list means no change to protection: the old values stay and no signal goes out.
    if (!message.protect.empty()) {
        ApplyProtect(message.protect);
        protectChange->Dispatch();
    }
    GetTemperTimes(message.reftime(), message.reftimeSpecified());
    // The closing order matters: the hero equipment update still falls inside the collector's
    // bracket, Complete ends it, and only then are the counts announced. The watcher and the
    // signals come last, when the whole batch is in place.
    if (ports.heroEquipUpdate) ports.heroEquipUpdate();
    if (check) check->Complete();
    if (ports.itemCountChange)
        for (const int id : counted) ports.itemCountChange(id);
    if (awatch) awatch->Check();
    omnichange->Dispatch();
    luaichange->Dispatch();
}

// Moves stored items to new positions without touching counts. Keys the store does not hold are
// skipped. With targets 7 and 9 but only one position, item 7 moves and entry 1 is logged and
// skipped.
void ItemModel::OnItemRelocate(const Core::PB::S_Item_Relocate_0x32& message) {
    if (message.result != 0) return;
    if (message.ver != 0) ver = message.ver;
    if (check) check->BeginCheck();
    for (std::size_t i = 0; i < message.target.size(); ++i) {
        if (i >= message.position.size()) {
            LogShortList("a relocation", "position", i);
            continue;
        }
        ItemPtr item = Item(message.target[i]);
        if (!item) continue;
        // Read before the position is overwritten, as the sub-system needs the place the item
        // left.
        const std::int64_t pre = item->Position();
        item->Position(message.position[i]);
        if (IItemSubSys* subsys = SubSysOf(*item)) subsys->ChangePosition(item, pre);
    }
    if (ports.heroEquipUpdate) ports.heroEquipUpdate();
    if (check) check->Complete();
    if (awatch) awatch->Check();
}

// Fills in early counts before the full list arrives; afterwards the list and its changes are the
// authority and a sync is dropped. Counts are set directly, with no sub-system call or signal.
void ItemModel::OnItemSync(const Core::PB::S_Item_Sync_0x3C& message) {
    if (listInited) return;
    for (const std::uint64_t word : message.currency) {
        const int slot = CurrencySlot(word);
        if (!ValidSlot(slot, "the item sync")) continue;
        if (ItemPtr item = currency ? currency->GetCurrencyItem(slot) : GetCurrencyItem(slot))
            item->SetCount(SyncCurrencyCount(word));
    }
    for (std::size_t i = 0; i < message.items.size(); ++i) {
        // Counts carry no item id: entry i belongs to syncids[i]. Entries past maxSync or with id
        // 0 have no item here.
        if (i >= static_cast<std::size_t>(maxSync) || syncids[i] == 0) continue;
        if (ItemPtr item = GetItemOrMake(syncids[i])) item->SetCount(message.items[i]);
    }
    // A short message means the remaining sync items are at zero. With five sync items and three
    // counts, items 3 and 4 are set to 0.
    for (std::size_t i = message.items.size(); i < syncs.size(); ++i)
        if (syncs[i]) syncs[i]->SetCount(0);
}

} // namespace Vek::Module::Inventory
