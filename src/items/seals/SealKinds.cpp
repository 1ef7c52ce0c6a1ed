/*
 * Gives the item factory two callbacks for seals: one builds a seal, the other moves an existing
 * seal to a new item id. Both look up their config when they are called, so the tables need to be
 * in place when a seal is made, not when PlugSealKind runs.
 */
#include "items/seals/SealKinds.h"

#include "data/config/ConfigManager.h"
#include "items/core/ItemFactory.h"
#include "items/core/RoughKind.h"
#include "items/seals/SealItem.h"

namespace Vek::Module::Seal {
namespace {

template <class K, class T>
const Core::ConfigSet<K, T>* Table(const Inventory::ItemFactory& factory) {
    // The factory's own manager wins over the global one. The result is a bare pointer that keeps
    // no table alive, and it is null without a manager.
    Core::ConfigManager* config =
        factory.configManager ? factory.configManager : Core::ConfigManager::instance;
    return config ? config->GetConfig<K, T>().get() : nullptr;
}

// The dismantling row: the item's recipe of branch 0.
const Core::PB::ItemAssembleConfig* BreakRow(const Inventory::ItemFactory& factory, std::uint32_t id) {
    if (!factory.itemAssemConfig) return nullptr;
    for (const Core::PB::ItemAssembleConfig* row : factory.itemAssemConfig->RowsOf(static_cast<int>(id)))
        if (row->branch() == 0) return row;
    return nullptr;
}

} // namespace

void PlugSealKind(Inventory::ItemFactory& factory) {
    // Both callbacks keep this bare pointer, so they must not run after the factory is gone.
    const Inventory::ItemFactory* owner = &factory;
    factory.SetKindMaker(
        Inventory::Rough::SealItem,
        [owner](std::uint32_t id, const Inventory::ItemAssembleConfig*) -> std::shared_ptr<Inventory::Item> {
            auto seal = std::make_shared<SealItem>();
            seal->data.itemId = id;
            seal->constVars = owner->constvars.get();
            seal->sealConfigs = Table<std::int32_t, SealConfig>(*owner);
            seal->sealPropConfig = Table<std::int32_t, SealPropConfig>(*owner);
            seal->sealStripeConfig = Table<std::int32_t, SealStripeConfig>(*owner);
            seal->sealWeakUpConfigs = Table<std::uint32_t, SealWeakUpConfig>(*owner);
            seal->breakconf = BreakRow(*owner, id);
            // Comes last so that the id, the tables and the recipe row are set before it runs.
            seal->InitConfig();
            return seal;
        },
        [owner](Inventory::Item& item, std::uint32_t newId) {
            auto* seal = dynamic_cast<SealItem*>(&item);
            // An item that is not a SealItem is left unchanged.
            if (!seal) return;
            seal->breakconf = BreakRow(*owner, newId);
            seal->resetItemId(newId);
        });
}

} // namespace Vek::Module::Seal
