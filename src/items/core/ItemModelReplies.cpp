// The replies of the item operations, shown in the item-get window, and the item
// requests the model sends itself.

#include "core/Debugger.h"
#include "items/core/HeroItemAdapter.h"
#include "items/core/HeroRoster.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/core/PackSortType.h"
#include "items/core/RoughKind.h"
#include "items/core/SubSysPack.h"
#include "net/PacketManager.h"
#include "proto/C_Item_Break_0x3A.h"
#include "proto/C_Item_Collapse_0x55.h"
#include "proto/C_Item_Exchange_0x3B.h"
#include "proto/C_Item_Sync_0x3C.h"
#include "proto/S_Item_Assemble_0x39.h"
#include "proto/S_Item_Break_0x3A.h"
#include "proto/S_Item_Collapse_0x55.h"
#include "proto/S_Item_Empower_0x50.h"
#include "proto/S_Item_Evolve_0x3D.h"
#include "proto/S_Item_Exchange_0x3B.h"
#include "proto/S_Item_Forge_0x59.h"
#include "proto/S_Item_RefConfirm_0x3F.h"
#include "proto/S_Item_Refine_0x3E.h"
#include "proto/S_Item_Signet_0x2F.h"

namespace Vek::Module::Inventory {
namespace {

// Turns the replies of item operations into one reward list and opens the item-get window with it,
// or passes the outcome to waiting callbacks and signals. The Add helpers each append one kind of
// reward: stacks and currencies are made by the factory for display, while instances and heroes
// are looked up among those owned. The replies do not change the store themselves; that is left to
// the item messages. The second half packs the model's requests into words and sends them, each
// waiting for the reply with the matching message number.
constexpr int kColourWithoutEvolveSignal = 8;
constexpr int kBatchChestInfo = 0;

// The low 4 bits of a collapse reply's word, telling how to read the remaining bits.
enum CollapseEntry : std::uint64_t { kCollapseItemWord = 0, kCollapseStoredItem = 1, kCollapseHero = 2 };

// A reply's currency word: the slot in bits 0 to 7, the count in bits 8 to 31 (signed 24-bit).
constexpr int ReplySlot(std::uint32_t word) { return static_cast<int>(word & 0xFFu); }
// The cast to signed comes before the shift so that negative counts survive: 0x00000503 is slot 3
// with count 5, and 0xFFFFFE03 is slot 3 with count -2.
constexpr int ReplyCount(std::uint32_t word) { return static_cast<std::int32_t>(word & 0xFFFFFF00u) >> 8; }

} // namespace

// The made items go only into the list, not into the store. Without dropPlaceholders every word
// adds an entry, so the list is as long as the reply's.
void ItemModel::AddStacks(std::vector<ItemPtr>& list, const std::vector<std::uint64_t>& words,
                          bool dropPlaceholders) {
    if (!factory) return;
    for (const std::uint64_t word : words) {
        ItemPtr item = factory->MakeItem(word);
        if (!dropPlaceholders || !IsPlaceholder(item.get())) list.push_back(std::move(item));
    }
}

// Takes the stored objects themselves, so an instance can be shown only if an item message has put
// it in the store before this reply.
void ItemModel::AddInstances(std::vector<ItemPtr>& list, const std::vector<std::uint32_t>& uids,
                             std::uint32_t* lastHorse) {
    for (const std::uint32_t uid : uids) {
        ItemPtr item = Item(uid);
        if (IsPlaceholder(item.get())) continue;
        // The last horse in the list wins: keys 11 and then 12 leave 12. Without a horse the
        // caller's value stays untouched.
        if (lastHorse && item->itemTypeConfig && item->itemTypeConfig->rough() == Rough::Horse)
            *lastHorse = item->Key();
        list.push_back(std::move(item));
    }
}

void ItemModel::AddCurrencies(std::vector<ItemPtr>& list, const std::vector<std::uint32_t>& words,
                              bool dropPlaceholders) {
    if (!factory) return;
    for (const std::uint32_t word : words) {
        const int slot = ReplySlot(word);
        // The slot is masked to 0 to 255, so only the upper bound needs a check before it indexes
        // currencyId.
        if (slot >= kCurrencySlots) {
            Core::Debugger::LogWarning("ItemModel: a reply names currency slot " + std::to_string(slot) +
                                       "; skipped");
            continue;
        }
        ItemPtr item = factory->MakeItem(currencyId[static_cast<std::size_t>(slot)], ReplyCount(word));
        if (!dropPlaceholders || !IsPlaceholder(item.get())) list.push_back(std::move(item));
    }
}

void ItemModel::AddHeroes(std::vector<ItemPtr>& list, const std::vector<std::uint32_t>& uids) {
    // Both the roster and the adapter are optional; without either, heroes are left out and the
    // other rewards still show.
    if (!heroes || !adapter) return;
    for (const std::uint32_t uid : uids)
        if (auto hero = heroes->Find(uid))
            if (auto adapted = adapter->Adapt(hero)) list.push_back(std::move(adapted));
}

void ItemModel::OpenItemGet(std::vector<ItemPtr> list) {
    if (ports.openItemGet)
        ports.openItemGet(std::move(list));
    else
        Core::Debugger::LogWarning(
            "ItemModel: no item-get window is plugged in; the reward list is not shown");
}

void ItemModel::OnItemExchange(const Core::PB::S_Item_Exchange_0x3B& message) {
    if (message.result != 0) return;
    std::vector<ItemPtr> list;
    AddStacks(list, message.itemstack, true);
    AddInstances(list, message.iteminst, nullptr);
    AddCurrencies(list, message.currency, false);
    AddHeroes(list, message.heroes);
    // An exchange that gave nothing to show opens no window.
    if (!list.empty()) OpenItemGet(std::move(list));
}

// Result 1 shows a message to the player; any other failure ends silently. On success the rewards
// go either to the waiting horse callbacks or to the item-get window, not to both.
void ItemModel::OnItemAssemble(const Core::PB::S_Item_Assemble_0x39& message) {
    if (message.result == 1) {
        if (ports.showSysmsg) ports.showSysmsg(kAssembleRefusedMessage);
        return;
    }
    if (message.result != 0) return;
    std::vector<ItemPtr> list;
    std::uint32_t lastHorse = 0;
    AddStacks(list, message.itemstack, true);
    AddInstances(list, message.iteminst, &lastHorse);
    AddCurrencies(list, message.currency, false);
    AddHeroes(list, message.heroes);
    if (!OnMergeHorseSuccess.empty()) {
        // Runs over a copy, because a window may take itself off the list from inside its own
        // callback, which would break a loop over the list itself. A lastHorse of 0 means the
        // reply held no horse.
        const auto waiting = OnMergeHorseSuccess;
        for (const auto& merged : waiting) merged(lastHorse);
    } else {
        OpenItemGet(std::move(list));
    }
    // These run on every success, whichever way the rewards went. The copy is taken here, so it
    // reflects what the horse callbacks added or removed.
    const auto souls = OnMergeHorseSoulSuccess;
    for (const auto& merged : souls) merged();
}

void ItemModel::OnItemBreak(const Core::PB::S_Item_Break_0x3A& message) {
    if (message.result != 0) return;
    // Waiting windows are told before the reward window opens. The copy lets them remove
    // themselves during the loop.
    const auto divided = OnDivideSuccess;
    for (const auto& done : divided) done();
    std::vector<ItemPtr> list;
    AddStacks(list, message.itemstack, true);
    AddInstances(list, message.iteminst, nullptr);
    AddCurrencies(list, message.currency, true);
    AddHeroes(list, message.heroes);
    // Opens even when the list is empty, unlike an exchange.
    OpenItemGet(std::move(list));
}

void ItemModel::OnItemEvolve(const Core::PB::S_Item_Evolve_0x3D& message) {
    if (message.result != 0) return;
    if (ItemPtr evolved = Item(message.itemuid)) {
        const bool equipment = dynamic_cast<const CommonUI::EquipmentItem*>(evolved.get()) != nullptr;
        // Every stored result sends the signal, except equipment of colour 8. Both conditions must
        // hold to suppress it, so another kind of item with that colour still sends it.
        if (!(equipment && evolved->Color() == kColourWithoutEvolveSignal)) evolveSucc->Dispatch();
    }
    std::vector<ItemPtr> list;
    AddStacks(list, message.itemstack, false);
    // Instances are listed only alongside stacks. A reply with instances alone leaves the list
    // empty and opens no window.
    if (!message.itemstack.empty()) AddInstances(list, message.iteminst, nullptr);
    if (list.empty()) return;
    // The list is moved into the callback, which must be mutable to move it on again, so it is
    // meant to run once. With a delay port the window opens a second later, otherwise at once.
    auto show = [this, list = std::move(list)]() mutable { OpenItemGet(std::move(list)); };
    if (ports.delay)
        ports.delay(std::move(show), 1.0f);
    else
        show();
}

// Results 1 to 3 share one refusal message, and other failures are silent. On success a single
// list mixes three kinds of reward, told apart word by word.
void ItemModel::OnCollapse(const Core::PB::S_Item_Collapse_0x55& message) {
    if (message.result >= 1 && message.result <= 3) {
        if (ports.showSysmsg) ports.showSysmsg(kCollapseRefusedMessage);
        return;
    }
    if (message.result != 0) return;
    std::vector<ItemPtr> list;
    for (const std::uint64_t word : message.item) {
        // The bits above the kind are a stack word, a store key or a hero uid. The word 0x71 is
        // kind 1 with value 7, the stored item under key 7; 0x72 is the hero with uid 7.
        const std::uint64_t value = word >> 4;
        switch (word & 0xFu) {
            case kCollapseItemWord:
                if (factory) list.push_back(factory->MakeItem(value));
                break;
            case kCollapseStoredItem:
                if (ItemPtr item = Item(static_cast<std::uint32_t>(value))) list.push_back(std::move(item));
                break;
            case kCollapseHero:
                AddHeroes(list, {static_cast<std::uint32_t>(value)});
                break;
            // Unknown kinds are skipped and the rest of the list is still shown.
            default:
                break;
        }
    }
    if (!list.empty()) OpenItemGet(std::move(list));
}

// Signals on failure too, with false, so a listener waiting for the answer hears of either
// outcome. The confirm and open-temper replies below work the same way.
void ItemModel::OnEquipRefine(const Core::PB::S_Item_Refine_0x3E& message) {
    equipRefine->Dispatch(message.result == 0);
}

void ItemModel::OnEquipRefineConfirm(const Core::PB::S_Item_RefConfirm_0x3F& message) {
    equipRefineConfirm->Dispatch(message.result == 0);
}

void ItemModel::OnEquipOpenTemper(const Core::PB::S_Item_Empower_0x50& message) {
    openTemper->Dispatch(message.result == 0);
}

// Hands over the whole message with its result unjudged, so listeners must check it themselves.
void ItemModel::OnEquipForge(const Core::PB::S_Item_Forge_0x59& message) { equipForge->Dispatch(message); }

// Drops the low 8 bits and keeps the rest: 0x0305 gives 3. This overwrites the same static value
// that the full item list sets.
void ItemModel::OnSignet(const Core::PB::S_Item_Signet_0x2F& message) {
    // The rest of the reply is the signet window's.
    resigned = static_cast<int>(message.result >> 8);
}

// True means only that the request was sent. The counts arrive later through OnItemSync, which
// ignores them once the full list is in.
bool ItemModel::Sync() {
    if (!packetManager) return false;
    packetManager->Session().Proto(Core::PB::C_Item_Sync_0x3C{}).Sys().Wait({0x3C}).Exec();
    return true;
}

void ItemModel::BatchUseItems() {
    if (!pack || !packetManager) return;
    Core::PB::C_Item_Exchange_0x3B request;
    for (const ItemPtr& item : pack->GetItemSorted(PackSortType::Pack_Consumable)) {
        const SingleItemType* type = item->itemTypeConfig;
        if (!type || type->rough() != Rough::Chest || type->info() != kBatchChestInfo) continue;
        // The count goes into the upper 32 bits and the item id into the lower: three of item 1001
        // are (3 << 32) | 1001. All matching chests travel in one request.
        request.item.push_back((static_cast<std::uint64_t>(item->Count()) << 32) | item->ItemId());
    }
    // With no matching chest nothing is sent, so no reply is waited for.
    if (request.item.empty()) return;
    packetManager->Session().Proto(request).Wait({0x3B}).Exec();
}

void ItemModel::SendCollapse(int itemId, int count, int target) {
    if (!packetManager) return;
    Core::PB::C_Item_Collapse_0x55 request;
    // The id takes the low 16 bits and the count the bits above: id 500 with count 2 is 131572. An
    // id over 65535 would run into the count, so callers must keep both within 16 bits.
    request.item = static_cast<std::uint32_t>(itemId) | (static_cast<std::uint32_t>(count) << 16);
    request.target = static_cast<std::uint32_t>(target);
    packetManager->Session().Proto(request).Wait({0x55}).Exec();
}

// Sends all items in one request. Null items and those without a type row are left out, and if
// none remain nothing is sent.
void ItemModel::BreakItemsEnumerable(const std::vector<ItemPtr>& items, std::uint32_t branch) {
    if (!packetManager) return;
    Core::PB::C_Item_Break_0x3A request;
    for (const ItemPtr& item : items) {
        if (!item || !item->itemTypeConfig) continue;
        const auto type =
            static_cast<std::uint64_t>(static_cast<std::uint8_t>(item->itemTypeConfig->typeId()));
        // Bits 0 to 7 hold the type id, cut to one byte so it cannot spill into the key; the key
        // starts at bit 8 and the branch at bit 48. Type 2, key 5 and branch 1 give
        // 0x0001000000000502.
        request.itemlist.push_back(type | (static_cast<std::uint64_t>(item->Key()) << 8) |
                                   (static_cast<std::uint64_t>(branch) << 48));
    }
    if (request.itemlist.empty()) return;
    packetManager->Session().Proto(request).Wait({0x3A}).Exec();
}

} // namespace Vek::Module::Inventory
