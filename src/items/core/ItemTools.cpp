/*
 * Answers questions about an item id from the item table and the type table, which Initialize
 * fetches and Cleanup lets go. While either table is missing, the lookups that need it give -1.
 */
#include "items/core/ItemTools.h"

#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "items/core/Item.h"
#include "items/core/ItemTypeConfig.h"

namespace Vek::Module::Inventory {

void ItemTools::Inject(Engine::Injector& injector) {
    if (auto config = injector.Get<Core::ConfigManager>()) configManager = config.get();
}

void ItemTools::Initialize() {
    // An injected manager wins; the global one is only the fallback.
    if (!configManager) configManager = Core::ConfigManager::instance;
    if (configManager) {
        itemcfg = configManager->GetConfig<std::uint32_t, ItemConfig>();
        itemtypecfg = configManager->GetCustomConfig<ItemTypeConfig>();
    }
    status = Core::InitState::Inited;
}

void ItemTools::Cleanup() {
    itemcfg.reset();
    itemtypecfg.reset();
    status = Core::InitState::None;
}

int ItemTools::GetItemType(std::uint32_t id) const {
    const ItemConfig* row = itemcfg ? (*itemcfg)[id] : nullptr;
    // The item row names a type id, and the row of that type holds the rough kind.
    const SingleItemType* type = row && itemtypecfg ? itemtypecfg->Item(row->type()) : nullptr;
    return type ? type->rough() : -1;
}

int ItemTools::GetItemTypeID(std::uint32_t id) const {
    const ItemConfig* row = itemcfg ? (*itemcfg)[id] : nullptr;
    return row ? row->type() : -1;
}

std::vector<std::shared_ptr<Item>> ItemTools::ItemNumsToItemList(std::vector<ItemNum>* pairs) {
    std::vector<std::shared_ptr<Item>> items;
    if (!pairs) return items;
    // Taken by reference so that each pair keeps its cached item. Pairs without an item are left
    // out, so positions in the result may differ from those in the list.
    for (ItemNum& pair : *pairs)
        if (auto item = pair.item()) items.push_back(std::move(item));
    return items;
}

} // namespace Vek::Module::Inventory
