/*
 * Sorts horses by their item position: 0 means unridden, anything else is the rider's id. Add,
 * Remove, Load and ChangePosition branch on it, moving a horse between horseItems and the pack on
 * one side and a HeroHorse relation on the other. PreAlter and PostAlter bracket a change of item
 * id. Inject fills the raw pointers; while one is null the steps that need it are skipped, except
 * that the table lookups fall back to the global config manager.
 */
#include "items/horses/SubSysHorse.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemModel.h"
#include "items/core/RoughKind.h"
#include "items/core/SubSysPack.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSignals.h"
#include "player/ContextSignal.h"

namespace Vek::Module::Horse {

SubSysHorse::SubSysHorse() : horsePostAlter(std::make_shared<HorsePostAlter>()) {}

// The pointers are borrowed, so the injected objects have to stay alive as long as this one uses
// them. A service that is not found leaves its pointer as it was.
void SubSysHorse::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Binder().GetOrBindSingle<Inventory::SubSysPack>()) pack = found.get();
    if (auto found = injector.Binder().GetOrBindSingle<Inventory::ItemModel>()) {
        itemModel = found.get();
        itemCheck = found->check;
    }
    // Replaces the signal made in the constructor; PostAlter then dispatches on this one, so
    // listeners have to be added to it and not to the earlier one.
    horsePostAlter = Core::ContextSignal<HorsePostAlter>(injector);
}

bool SubSysHorse::IsHorse(const Inventory::Item& item) {
    return item.itemTypeConfig && item.itemTypeConfig->rough() == Inventory::Rough::Horse;
}

void SubSysHorse::Report(std::int64_t position) {
    if (!itemCheck) return;
    itemCheck->HorseChange(static_cast<std::uint32_t>(position));
    itemCheck->PackListChange();
}

void SubSysHorse::Bind(const Inventory::ItemPtr& item) {
    HeroHorse::GetHeroHorseByHorseID(static_cast<int>(item->Key()))
        ->EquipHorse(static_cast<int>(item->Position()), item);
}

void SubSysHorse::Add(const Inventory::ItemPtr& item) {
    if (!item || !IsHorse(*item)) return;
    if (item->Position() != 0) {
        Bind(item);
    } else {
        if (pack) pack->Add(item);
        // try_emplace keeps the entry already there, so a second add under the same key leaves the
        // map as it was and only logs.
        if (!horseItems.try_emplace(item->Key(), item).second) Core::Debugger::LogWarning("hahha");
    }
    Report(item->Position());
}

void SubSysHorse::Remove(const Inventory::ItemPtr& item) {
    if (!item || !IsHorse(*item)) return;
    // A ridden horse is only taken off its rider; an unridden one loses its relation, its pack
    // entry and its map entry.
    if (item->Position() != 0) {
        HeroHorse::GetHeroHorseByHorseID(static_cast<int>(item->Key()))->DisarmHorse(item);
    } else {
        HeroHorse::RemoveHorse(static_cast<int>(item->Key()));
        if (pack) pack->Remove(item);
        horseItems.erase(item->Key());
    }
    Report(item->Position());
}

void SubSysHorse::Load(const Inventory::ItemPtr& item) {
    if (!item || !IsHorse(*item)) return;
    if (item->Position() != 0) {
        Add(item);
        return;
    }
    // An unridden horse is loaded without a report, while a ridden one goes through Add and is
    // reported.
    horseItems.try_emplace(item->Key(), item);
    if (pack) pack->Load(item);
}

// The item already holds its new position and pre is the old one. A move from rider 12 to rider 15
// runs both halves: disarm, back into pack and map, report 12, then bind, out of pack and map,
// report 15. From 0 to 15 only the second half runs, from 12 to 0 only the first.
void SubSysHorse::ChangePosition(const Inventory::ItemPtr& item, std::int64_t pre) {
    if (!item || !IsHorse(*item)) return;
    if (pre != 0) {
        HeroHorse::GetHeroHorseByHorseID(static_cast<int>(item->Key()))->DisarmHorse(item);
        if (pack) pack->Add(item);
        horseItems.try_emplace(item->Key(), item);
        if (itemCheck) itemCheck->HorseChange(static_cast<std::uint32_t>(pre));
    }
    if (item->Position() != 0) {
        Bind(item);
        if (pack) pack->Remove(item);
        horseItems.erase(item->Key());
        if (itemCheck) itemCheck->HorseChange(static_cast<std::uint32_t>(item->Position()));
    }
}

// Has to be followed by PostAlter, which puts the horse back; otherwise an unridden horse stays
// out of the pack. Neither of them touches horseItems.
void SubSysHorse::PreAlter(const Inventory::ItemPtr& item, std::uint32_t) {
    if (item && item->Position() == 0 && pack) pack->Remove(item);
}

void SubSysHorse::PostAlter(const Inventory::ItemPtr& item, std::uint32_t) {
    if (!item) return;
    if (item->Position() == 0) {
        if (pack) pack->Add(item);
        return;
    }
    if (itemCheck) itemCheck->HorseChange(static_cast<std::uint32_t>(item->Position()));
    if (horsePostAlter) horsePostAlter->Dispatch(true);
}

void SubSysHorse::Logout() {
    // The player's items go, but _horseAwakeList stays, because it points at table rows and not at
    // items.
    horseItems.clear();
    shardItem.reset();
}

std::vector<std::shared_ptr<HorseItem>> SubSysHorse::GetPackItem(
    const std::function<bool(const HorseItem&)>&) {
    std::vector<std::shared_ptr<HorseItem>> list;
    if (!pack) return list;
    // Entries that are not HorseItem objects or have no count left are dropped; the pack's order
    // is kept.
    for (const Inventory::ItemPtr& item : pack->GetItemSorted(Inventory::PackSortType::Pack_Horse))
        if (auto horse = std::dynamic_pointer_cast<HorseItem>(item); horse && horse->Count() > 0)
            list.push_back(horse);
    return list;
}

std::shared_ptr<HorseItem> SubSysHorse::GetHorseItem(std::uint32_t uid) const {
    if (const auto found = horseItems.find(uid); found != horseItems.end())
        return std::dynamic_pointer_cast<HorseItem>(found->second);
    // Ridden horses are not in the map, so they are looked up in the item model.
    return itemModel ? std::dynamic_pointer_cast<HorseItem>(itemModel->Item(uid)) : nullptr;
}

std::shared_ptr<Inventory::ShardItem> SubSysHorse::GetHorseShard() {
    // A null result is not remembered: the next call asks the model again.
    if (!shardItem && itemModel)
        shardItem = std::dynamic_pointer_cast<Inventory::ShardItem>(itemModel->GetItemOrMake(shardId));
    return shardItem;
}

const Core::PB::ItemAssembleConfig* SubSysHorse::GetHorseShardAssembleConfig() const {
    const Inventory::ItemFactory* factory = itemModel ? itemModel->factory : nullptr;
    return factory && factory->itemAssemConfig ? factory->itemAssemConfig->GetConfig(shardId) : nullptr;
}

int SubSysHorse::GetHorseShardNeedNumber() const {
    const Core::PB::ItemAssembleConfig* row = GetHorseShardAssembleConfig();
    // -1 tells a missing row apart from a row that asks for 0 shards.
    return row ? row->itemCount() : -1;
}

std::vector<const HorseInfoConfig*> SubSysHorse::OrangeHorse() const {
    std::vector<const HorseInfoConfig*> rows;
    Core::ConfigManager* config = configManager ? configManager : Core::ConfigManager::instance;
    if (!config) return rows;
    if (const auto table = config->GetConfig<std::int32_t, HorseInfoConfig>())
        for (const HorseInfoConfig& row : table->Values())
            if (row.soulCount() == kOrangeSoulCount) rows.push_back(&row);
    return rows;
}

const std::vector<const HorseAwakeConfig*>& SubSysHorse::horseAwakeList() {
    static const std::vector<const HorseAwakeConfig*> none;
    if (_horseAwakeList) return *_horseAwakeList;
    Core::ConfigManager* config = configManager ? configManager : Core::ConfigManager::instance;
    const auto table = config ? config->GetConfig<std::int32_t, HorseAwakeConfig>() : nullptr;
    // Without a table the cache stays unset, so a later call tries again. The static empty list
    // gives the returned reference something that outlives the call.
    if (!table) return none;
    _horseAwakeList.emplace();
    for (const HorseAwakeConfig& row : table->Values()) _horseAwakeList->push_back(&row);
    return *_horseAwakeList;
}

} // namespace Vek::Module::Horse
