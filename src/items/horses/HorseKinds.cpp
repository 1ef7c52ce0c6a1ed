/*
 * Registers with the item factory how horses and horse souls are built and how their rows are
 * swapped on an id change. Each kind gets two lambdas: a maker that fills a new item from the
 * configuration tables, and a re-pointer for an existing item. Both look rows up when they run,
 * not when they are plugged in.
 */
#include "items/horses/HorseKinds.h"

#include "data/config/ConfigManager.h"
#include "items/core/ItemFactory.h"
#include "items/core/RoughKind.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSoulItem.h"

namespace Vek::Module::Horse {
namespace {

// The factory's own configuration manager wins over the global one. With neither, the result is
// null, which RowOf passes on as a null row.
template <class T>
const Core::ConfigSet<std::int32_t, T>* Table(Inventory::ItemFactory& factory) {
    Core::ConfigManager* config =
        factory.configManager ? factory.configManager : Core::ConfigManager::instance;
    return config ? config->GetConfig<std::int32_t, T>().get() : nullptr;
}

template <class T>
const T* RowOf(Inventory::ItemFactory& factory, std::uint32_t id) {
    const auto* table = Table<T>(factory);
    return table ? (*table)[static_cast<std::int32_t>(id)] : nullptr;
}

// Sets the rows that depend on the horse's id, for the maker and the re-pointer alike. The whole
// tables a horse holds are the same for every id, so the maker sets them once.
void PointHorse(Inventory::ItemFactory& factory, HorseItem& horse, std::uint32_t id) {
    horse.horseInfoConfig = RowOf<HorseInfoConfig>(factory, id);
    horse.horseAwakeConfig = RowOf<HorseAwakeConfig>(factory, id);
    horse.horseIdentifyConfig = RowOf<HorseIdentitfyConfig>(factory, id);
}

} // namespace

void PlugHorseKinds(Inventory::ItemFactory& factory) {
    // The lambdas keep this plain pointer, so the factory must outlive them and stay at its
    // address.
    Inventory::ItemFactory* owner = &factory;
    factory.SetKindMaker(
        Inventory::Rough::Horse,
        [owner](std::uint32_t id,
                const Inventory::ItemAssembleConfig* assemble) -> std::shared_ptr<Inventory::Item> {
            auto horse = std::make_shared<HorseItem>();
            horse->data.itemId = id;
            horse->constVars = owner->constvars.get();
            horse->hsConfig = Table<HorseSecondSkillConfig>(*owner);
            horse->horsePropConfigSet = Table<HorsePropConfig>(*owner);
            horse->itemUseConfig = assemble;
            PointHorse(*owner, *horse, id);
            // Must follow PointHorse, which finds the awake row; a horse without one has 0 holes.
            horse->hole = horse->horseAwakeConfig ? horse->horseAwakeConfig->holeCount() : 0;
            return horse;
        },
        [owner](Inventory::Item& item, std::uint32_t newId) {
            if (auto* horse = dynamic_cast<HorseItem*>(&item)) PointHorse(*owner, *horse, newId);
        });
    factory.SetKindMaker(
        Inventory::Rough::HorseSoul,
        [owner](std::uint32_t id, const Inventory::ItemAssembleConfig*) -> std::shared_ptr<Inventory::Item> {
            auto soul = std::make_shared<HorseSoulItem>();
            soul->data.itemId = id;
            soul->data.Count = 1;
            soul->soulConfigs = Table<HorseSoulConfig>(*owner);
            soul->horseSoulConfig = RowOf<HorseSoulConfig>(*owner, id);
            soul->confinecfg =
                owner->confineConfig ? (*owner->confineConfig)[static_cast<std::int32_t>(id)] : nullptr;
            // -1 keeps the default level 1, so props gets propArr[0]. The soul row must be set
            // before this, or the call returns early.
            soul->SetSoulProp(-1);
            return soul;
        },
        [owner](Inventory::Item& item, std::uint32_t newId) {
            // Moves just the confine row; HorseSoulItem::AlterItem takes the new soul row from
            // soulConfigs.
            if (auto* soul = dynamic_cast<HorseSoulItem*>(&item))
                soul->confinecfg = owner->confineConfig
                                       ? (*owner->confineConfig)[static_cast<std::int32_t>(newId)]
                                       : nullptr;
        });
}

} // namespace Vek::Module::Horse
