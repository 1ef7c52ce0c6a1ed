/*
 * Holds the player's items by key and decides which sub-system looks after each kind. Inject
 * collects the collaborators and ends in Ctor, which fills the routing table; Initialize then
 * registers the packet handlers and listeners and builds the id tables from the item config;
 * Cleanup undoes that registration. Clear is separate: it drops the items but keeps the tables, so
 * a new item list can arrive. Lookups go through Item, while GetItemOrMake also creates a missing
 * item with count 0. Items with a time limit wait in a list sorted by time left, which CheckExpiry
 * drains from the front.
 */
#include "items/core/ItemModel.h"

#include "core/Debugger.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "items/core/AssembleWatcher.h"
#include "items/core/HeroItemAdapter.h"
#include "items/core/HeroRoster.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemSignals.h"
#include "items/core/ItemTypeConfig.h"
#include "items/core/RoughKind.h"
#include "items/core/SubSysCurrency.h"
#include "items/core/SubSysPack.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserSignals.h"
#include "proto/S_Item_Assemble_0x39.h"
#include "proto/S_Item_Break_0x3A.h"
#include "proto/S_Item_Change_0x31.h"
#include "proto/S_Item_Collapse_0x55.h"
#include "proto/S_Item_Empower_0x50.h"
#include "proto/S_Item_Evolve_0x3D.h"
#include "proto/S_Item_Exchange_0x3B.h"
#include "proto/S_Item_Forge_0x59.h"
#include "proto/S_Item_List_0x30.h"
#include "proto/S_Item_RefConfirm_0x3F.h"
#include "proto/S_Item_Refine_0x3E.h"
#include "proto/S_Item_Relocate_0x32.h"
#include "proto/S_Item_Signet_0x2F.h"
#include "proto/S_Item_Sync_0x3C.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuType.h"

#include <algorithm>

namespace Vek::Module::Inventory {

// Static, so every model shares it; OnPassDay overwrites it from the day data.
int ItemModel::resigned = 0;

namespace {

// One instance made on first use and kept until the program ends, so the plain pointer that Ctor
// stores stays valid for any model.
NoHeroRoster& NeutralRoster() {
    static NoHeroRoster roster;
    return roster;
}

} // namespace

// These signals belong to this model alone, so it can fire them even when Inject never runs.
// Inject replaces them with the context's signals, and a listener added before that stays on the
// old object. passDay and levelChange get no such stand-alone signal, which is why Initialize
// tests them.
ItemModel::ItemModel()
    : protectChange(std::make_shared<ItemProtectChangeSignal>()),
      evolveSucc(std::make_shared<EvolveSuccessSignal>()),
      equipRefine(std::make_shared<EquipRefineSignal>()),
      equipRefineConfirm(std::make_shared<EquipRefineConfirmSignal>()),
      openTemper(std::make_shared<EquipOpenTemperSignal>()),
      equipForge(std::make_shared<EquipForgeSignal>()),
      omnichange(std::make_shared<OmniItemChangeSiganl>()),
      luaichange(std::make_shared<LuaItemChangeSiganl>()) {}

// The packet callbacks and listeners capture this, so they must be gone before the object is. The
// status test skips the work when Initialize never ran or Cleanup already did.
ItemModel::~ItemModel() {
    if (status != Core::InitState::None) Cleanup();
}

// Must run before Initialize, which reads the packet manager, the factory and the two listened
// signals. A service that is not found leaves its pointer as it was, and the later steps test for
// null.
void ItemModel::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Binder().GetOrBindSingle<ItemFactory>()) factory = found.get();
    if (auto found = injector.Binder().GetOrBindSingle<SubSysCurrency>()) currency = found.get();
    if (auto found = injector.Binder().GetOrBindSingle<SubSysPack>()) pack = found.get();
    protectChange = Core::ContextSignal<ItemProtectChangeSignal>(injector);
    evolveSucc = Core::ContextSignal<EvolveSuccessSignal>(injector);
    equipRefine = Core::ContextSignal<EquipRefineSignal>(injector);
    equipRefineConfirm = Core::ContextSignal<EquipRefineConfirmSignal>(injector);
    openTemper = Core::ContextSignal<EquipOpenTemperSignal>(injector);
    equipForge = Core::ContextSignal<EquipForgeSignal>(injector);
    omnichange = Core::ContextSignal<OmniItemChangeSiganl>(injector);
    luaichange = Core::ContextSignal<LuaItemChangeSiganl>(injector);
    passDay = Core::ContextSignal<Core::PassDaySignal>(injector);
    levelChange = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    // A checker set from outside beforehand is kept and only gets its signals; otherwise the model
    // makes and owns one. The watcher and the hero adapter below follow the same rule.
    if (!check) {
        ownCheck_ = std::make_unique<ItemCheck>();
        check = ownCheck_.get();
    }
    check->packChangeSignal = Core::ContextSignal<PackChangeSignal>(injector);
    check->heroEquipChangeSignal = Core::ContextSignal<HeroEquipChangeSignal>(injector);
    check->jewelChangeSignal = Core::ContextSignal<JewelChangeSignal>(injector);
    check->updateHeroHorseSignal = Core::ContextSignal<UpdateHeroHorseSignal>(injector);
    if (!awatch) {
        ownWatcher_ = std::make_unique<AssembleWatcher>();
        awatch = ownWatcher_.get();
    }
    awatch->assembleChange = Core::ContextSignal<AssembleChangeSignal>(injector);
    if (!adapter) {
        ownAdapter_ = std::make_unique<HeroItemAdapter>();
        adapter = ownAdapter_.get();
    }
    adapter->factory = factory;
    // The pack shares the model's checker and watcher, so this has to come after both have been
    // settled above.
    if (pack) {
        pack->icheck = check;
        pack->awatch = awatch;
    }
    Ctor();
}

// Needs pack and currency already set. It rewrites the whole routing table, so a SetSubSys call
// made earlier is lost and has to come after this.
void ItemModel::Ctor() {
    // Every kind without a sub-system of its own lies in the pack.
    subsyses.fill(pack);
    subsyses[Rough::Currency] = currency;
    // These kinds have sub-systems of their own, which plug in through SetSubSys. Until then the
    // route is null rather than the pack, so such a piece does not land among the stacks.
    for (int rich : {Rough::Equipment, Rough::Jewel, Rough::Horse, Rough::HorseSoul, Rough::SealItem})
        subsyses[static_cast<std::size_t>(rich)] = nullptr;
    if (currency) currency->model = this;
    if (pack) pack->imodel = this;
    // A roster set beforehand is kept; the neutral one spares the other code a null test.
    if (!heroes) heroes = &NeutralRoster();
}

// A kind outside 0 to kRouted - 1 is ignored without a word. Passing null takes the route away
// again.
void ItemModel::SetSubSys(int rough, IItemSubSys* subsys) {
    if (rough >= 0 && rough < Rough::kRouted) subsyses[static_cast<std::size_t>(rough)] = subsys;
}

// Null means that nobody handles the item: it has no type config, its kind is out of range, or its
// sub-system is not plugged in. Callers must test for it. The parameter is written "class Item"
// because the member function Item hides the type's name in this scope.
IItemSubSys* ItemModel::SubSysOf(const class Item& item) const {
    if (!item.itemTypeConfig) return nullptr;
    const int rough = item.itemTypeConfig->rough();
    // Kinds 17 and 18 have no route; the server sends none of them.
    if (rough < 0 || rough >= Rough::kRouted) return nullptr;
    return subsyses[static_cast<std::size_t>(rough)];
}

// Runs after Inject and is paired with Cleanup; a second run without one would add the two
// listeners twice. Without a packet manager or item tables it logs an error and still finishes,
// leaving empty tables that the lookups answer with 0 or null.
void ItemModel::Initialize() {
    if (packetManager) {
        Core::PacketManager& pm = *packetManager;
        pm.AddCallback<Core::PB::S_Item_List_0x30>(this, [this](const auto& m) { OnItemList(m); });
        pm.AddCallback<Core::PB::S_Item_Change_0x31>(this, [this](const auto& m) { OnItemChange(m); });
        pm.AddCallback<Core::PB::S_Item_Relocate_0x32>(this, [this](const auto& m) { OnItemRelocate(m); });
        pm.AddCallback<Core::PB::S_Item_Assemble_0x39>(this, [this](const auto& m) { OnItemAssemble(m); });
        pm.AddCallback<Core::PB::S_Item_Break_0x3A>(this, [this](const auto& m) { OnItemBreak(m); });
        pm.AddCallback<Core::PB::S_Item_Exchange_0x3B>(this, [this](const auto& m) { OnItemExchange(m); });
        pm.AddCallback<Core::PB::S_Item_Sync_0x3C>(this, [this](const auto& m) { OnItemSync(m); });
        pm.AddCallback<Core::PB::S_Item_Evolve_0x3D>(this, [this](const auto& m) { OnItemEvolve(m); });
        pm.AddCallback<Core::PB::S_Item_Refine_0x3E>(this, [this](const auto& m) { OnEquipRefine(m); });
        pm.AddCallback<Core::PB::S_Item_Forge_0x59>(this, [this](const auto& m) { OnEquipForge(m); });
        pm.AddCallback<Core::PB::S_Item_RefConfirm_0x3F>(this,
                                                         [this](const auto& m) { OnEquipRefineConfirm(m); });
        pm.AddCallback<Core::PB::S_Item_Empower_0x50>(this, [this](const auto& m) { OnEquipOpenTemper(m); });
        pm.AddCallback<Core::PB::S_Item_Signet_0x2F>(this, [this](const auto& m) { OnSignet(m); });
        pm.AddCallback<Core::PB::S_Item_Collapse_0x55>(this, [this](const auto& m) { OnCollapse(m); });
    } else {
        Core::Debugger::LogError("ItemModel: no packet manager; the inventory stays empty");
    }
    // The subscriptions are kept so that Cleanup can remove them one by one; passDay and
    // levelChange are signals that others may listen to as well.
    if (passDay)
        listeners_.emplace_back(
            passDay.get(), passDay->AddListener([this](std::vector<std::uint64_t> day) { OnPassDay(day); }));
    if (levelChange)
        listeners_.emplace_back(levelChange.get(), levelChange->AddListener([this](int previous, int level) {
            OnLevelChange(previous, level);
        }));
    // The tables start from zero each time, so a second Initialize after Cleanup keeps no ids from
    // the config used before.
    currencyId.fill(0);
    setItemId.clear();
    syncids.fill(0);
    maxSync = 0;
    itemTypeCfg = factory ? factory->itemTypeCfg : nullptr;
    if (factory && factory->itemConfig && itemTypeCfg) {
        for (const Core::PB::ItemConfig& row : factory->itemConfig->Values()) {
            const int id = static_cast<int>(row.id());
            // The type is fetched as mutable because the voucher case below rewrites it. When
            // several rows share a currency slot, the last one read becomes the slot's id.
            if (SingleItemType* type = itemTypeCfg->MutableItem(row.type())) {
                if (type->rough() == Rough::Currency && type->info() >= 0 && type->info() < kCurrencySlots) {
                    currencyId[static_cast<std::size_t>(type->info())] = id;
                } else if (type->rough() == Rough::Stackable &&
                           type->info() == static_cast<int>(Core::CurrencyType::Voucher)) {
                    // The voucher is kept as a stackable row but counts as a currency.
                    type->rough(Rough::Currency);
                    // The changed rough kind stays in the type table that the factory holds too,
                    // so later checks see a currency, and a later Initialize on that table finds
                    // it already changed.
                    currencyId[static_cast<std::size_t>(Core::CurrencyType::Voucher)] = id;
                }
            }
            // A new set starts with zeros in every position, so a position that no row fills
            // answers 0, meaning no item.
            if (row.setId() > 0 && row.setPos() >= 0 && row.setPos() < kSetPositions)
                setItemId[row.setId()][static_cast<std::size_t>(row.setPos())] = id;
            // Sync numbers count from 1 and 0 means none, so sync 3 lies at index 2. A number
            // above kSyncSlots gets no entry but still raises maxSync, which is why it is cut back
            // after the loop.
            maxSync = std::max(maxSync, row.sync());
            if (row.sync() > 0 && row.sync() <= kSyncSlots)
                syncids[static_cast<std::size_t>(row.sync() - 1)] = id;
        }
    } else {
        Core::Debugger::LogError("ItemModel: no item tables; no item can be made");
    }
    maxSync = std::min(maxSync, kSyncSlots);
    protectValue.fill(0);
    // One empty place per sync number in use; GetItemOrMake fills a place when it makes the item
    // and checks the number against this size.
    syncs.assign(static_cast<std::size_t>(maxSync), nullptr);
    // Without the port the level is 0, so no account level of 0 or more counts as too low for the
    // menu.
    disruptLev = ports.menuOpenLevel ? ports.menuOpenLevel(UI::MenuId(UI::MenuType::DisruptView)) : 0;
    status = Core::InitState::Inited;
}

// The list must mirror the one in Initialize: a callback left behind would still point at this
// model after it is destroyed. The items themselves are not dropped here; that is the work of
// Clear.
void ItemModel::Cleanup() {
    if (packetManager) {
        Core::PacketManager& pm = *packetManager;
        pm.RemoveCallback<Core::PB::S_Item_List_0x30>(this);
        pm.RemoveCallback<Core::PB::S_Item_Change_0x31>(this);
        pm.RemoveCallback<Core::PB::S_Item_Relocate_0x32>(this);
        pm.RemoveCallback<Core::PB::S_Item_Assemble_0x39>(this);
        pm.RemoveCallback<Core::PB::S_Item_Break_0x3A>(this);
        pm.RemoveCallback<Core::PB::S_Item_Exchange_0x3B>(this);
        pm.RemoveCallback<Core::PB::S_Item_Sync_0x3C>(this);
        pm.RemoveCallback<Core::PB::S_Item_Evolve_0x3D>(this);
        pm.RemoveCallback<Core::PB::S_Item_Refine_0x3E>(this);
        pm.RemoveCallback<Core::PB::S_Item_Forge_0x59>(this);
        pm.RemoveCallback<Core::PB::S_Item_RefConfirm_0x3F>(this);
        pm.RemoveCallback<Core::PB::S_Item_Empower_0x50>(this);
        pm.RemoveCallback<Core::PB::S_Item_Signet_0x2F>(this);
        pm.RemoveCallback<Core::PB::S_Item_Collapse_0x55>(this);
    }
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    setItemId.clear();
    syncs.clear();
    itemTypeCfg.reset();
    currencyId.fill(0);
    status = Core::InitState::None;
}

// Forgets the player's data but leaves callbacks, routes and id tables in place. With listInited
// false, items made from now on are not passed to a sub-system until the flag is set again.
void ItemModel::Clear() {
    allitems.clear();
    dated.clear();
    listInited = false;
    if (check) check->Clear();
    if (awatch) awatch->Clear();
    if (adapter) adapter->Clear();
    if (ports.heroItemsClear) ports.heroItemsClear();
    // Filled with null rather than cleared: the size comes from the config in Initialize, and with
    // an empty vector GetItemOrMake would stop recording synced items.
    std::fill(syncs.begin(), syncs.end(), nullptr);
    protectValue.fill(0);
    ver = kNoVersion;
}

// Uses find, so asking for an unknown key gives null and leaves no empty entry behind.
ItemPtr ItemModel::Item(std::uint32_t key) const {
    const auto found = allitems.find(key);
    return found == allitems.end() ? nullptr : found->second;
}

// An unknown slot and a slot without an item both answer 0.
int ItemModel::GetCurrencyItemId(int slot) const {
    return slot >= 0 && slot < kCurrencySlots ? currencyId[static_cast<std::size_t>(slot)] : 0;
}

// Compares by type and not by id, so every id whose type belongs to the slot passes, not just the
// one kept in currencyId.
bool ItemModel::CheckCurrency(std::uint32_t id, int slot) const {
    const SingleItemType* type = factory ? factory->GetItemType(id) : nullptr;
    return type && type->rough() == Rough::Currency && type->info() == slot;
}

// Gives the held item, or makes one with count 0 so that callers can show or watch something the
// player does not own yet. Null comes back for an id of 0 or less, for one without a config row or
// type, and for one the factory answers with a placeholder.
ItemPtr ItemModel::GetItemOrMake(int requested) {
    if (!factory || requested <= 0) return nullptr;
    auto id = static_cast<std::uint32_t>(requested);
    const Core::PB::ItemConfig* row = factory->GetConfig(id);
    const SingleItemType* type = factory->GetItemType(id);
    if (!row || !type) return nullptr;
    // Every id of a currency answers the one item of its slot.
    if (type->rough() == Rough::Currency && type->info() >= 0 && type->info() < kCurrencySlots) {
        // If ids 5 and 9 share a slot and 9 was read last, asking for 5 gives item 9, so there is
        // a single count to keep up to date. A slot still at 0 leaves the id as asked.
        const int canonical = currencyId[static_cast<std::size_t>(type->info())];
        if (canonical > 0) id = static_cast<std::uint32_t>(canonical);
    }
    if (ItemPtr held = Item(id)) return held;
    ItemPtr item = factory->Make(id);
    if (IsPlaceholder(item.get())) return nullptr;
    item->SetCount(0);
    // Stored before the sub-system hears of it, so a lookup made during Add finds this item
    // instead of making a second one.
    allitems[id] = item;
    const int sync = item->itemConfig ? item->itemConfig->sync() : 0;
    if (sync > 0 && sync <= static_cast<int>(syncs.size())) syncs[static_cast<std::size_t>(sync - 1)] = item;
    // Before the list has arrived the item is only stored, not handed to its sub-system.
    if (listInited) {
        if (IItemSubSys* subsys = SubSysOf(*item)) {
            // A refusal is logged and goes no further: the item stays in allitems and is still
            // returned.
            try {
                subsys->Add(item);
            } catch (const std::exception& error) {
                Core::Debugger::LogWarning("ItemModel: the sub-system refused item " + std::to_string(id) +
                                           ": " + error.what());
            }
        }
    }
    return item;
}

// The pointer leads into the table itself, so it must not be kept across Initialize or Cleanup,
// which both empty it. Null means that the set is unknown.
const std::array<int, ItemModel::kSetPositions>* ItemModel::SetItemId(int setId) const {
    const auto found = setItemId.find(setId);
    return found == setItemId.end() ? nullptr : &found->second;
}

int ItemModel::SetItemId(int setId, int position) const {
    const auto* set = SetItemId(setId);
    if (!set || position < 0 || position >= kSetPositions) return 0;
    return (*set)[static_cast<std::size_t>(position)];
}

// Two counters share one word: 0x0503 gives 3 temper times from the low byte and 5 open temper
// times from the next. When the field is absent, both keep their last values.
void ItemModel::GetTemperTimes(std::uint32_t word, bool present) {
    if (!present) return;
    equipTemperTimes = static_cast<int>(word & 0xFFu);
    equipOpenTemperTimes = static_cast<int>((word >> 8) & 0xFFu);
}

// The low byte is the value and the rest the group: 0x0007 stores 7, while 0x0105 names group 1
// and is skipped. If several words carry group 0, the last one wins.
void ItemModel::ApplyProtect(const std::vector<std::uint32_t>& words) {
    for (const std::uint32_t word : words) {
        const int group = static_cast<std::int32_t>(word) >> 8;
        if (group != 0) {
            Core::Debugger::LogWarning("ItemModel: protect group " + std::to_string(group) +
                                       " does not exist; skipped");
            continue;
        }
        protectValue[0] = static_cast<int>(word & 0xFFu);
    }
}

// All three ports are needed, as the choice depends on the level and either menu call may follow.
// The flag limits the warning to one per model, since each level change comes through here.
void ItemModel::ShowHiddenDisruptMenu() {
    if (!ports.addStructureHideMenu || !ports.removeStructureHideMenu || !ports.accountLevel) {
        if (!warnedHomeCity_) {
            warnedHomeCity_ = true;
            Core::Debugger::LogWarning(
                "ItemModel: no home-city service is plugged in; the disruption menu stays as it is");
        }
        return;
    }
    if (ports.accountLevel() < disruptLev)
        ports.addStructureHideMenu(UI::MenuId(UI::MenuType::DisruptView));
    else
        ports.removeStructureHideMenu(UI::MenuId(UI::MenuType::DisruptView));
}

// The count sits above the low 24 bits of its word, so 0x03000000 gives 3. A day list too short to
// hold the word leaves the old value.
void ItemModel::OnPassDay(const std::vector<std::uint64_t>& day) {
    if (day.size() > static_cast<std::size_t>(kSignetWordOfDay))
        resigned = static_cast<int>(static_cast<std::uint32_t>(day[kSignetWordOfDay] >> 24));
}

// The two levels passed in are not used; the menu step reads the account level through its port.
void ItemModel::OnLevelChange(int, int) {
    ShowHiddenDisruptMenu();
    if (ports.heroEquipUpdate) ports.heroEquipUpdate();
}

// Files an item by its time left so that the soonest to run out comes first; CheckExpiry relies on
// that order. Items whose row has expire 0 are not tracked, and one already at 0 is marked expired
// at once without entering the list. The item must not be null.
void ItemModel::JudgeDated(const ItemPtr& item) {
    if (!item->itemConfig || item->itemConfig->expire() == 0) return;
    const int left = item->LeftTime();
    if (left == 0) {
        item->SetExpire(true);
        return;
    }
    // The same object is not filed twice, so judging an item again keeps its place.
    if (std::find(dated.begin(), dated.end(), item) != dated.end()) return;
    // With 10, 30 and 50 in the list, a new 30 goes in front of the old one; a time longer than
    // all of them goes to the end.
    const auto at = std::find_if(dated.begin(), dated.end(),
                                 [left](const ItemPtr& other) { return other->LeftTime() >= left; });
    dated.insert(at, item);
}

// Looking at the front is enough to leave early, because the list is sorted and nothing behind the
// front runs out sooner.
void ItemModel::CheckExpiry() {
    if (dated.empty() || dated.front()->LeftTime() != 0) return;
    // Several items may run out in the same frame.
    std::vector<ItemPtr> gone;
    // The items are taken out first and marked afterwards, so anything that reacts to SetExpire
    // sees a list without them and cannot disturb this pass. The copies in gone keep them alive
    // until then.
    std::erase_if(dated, [&gone](const ItemPtr& item) {
        if (item->LeftTime() != 0) return false;
        gone.push_back(item);
        return true;
    });
    for (const ItemPtr& item : gone) item->SetExpire(true);
}

} // namespace Vek::Module::Inventory
