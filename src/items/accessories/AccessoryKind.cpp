/*
 * Gives the factory a maker that builds an accessory from an id and hands it the config table and
 * jewel sub-system; both pointers captured by the maker must outlive its use.
 */
#include "items/accessories/AccessoryKind.h"

#include "data/config/ConfigManager.h"
#include "items/accessories/AccessoryItem.h"
#include "items/core/ItemFactory.h"
#include "items/core/RoughKind.h"

namespace Vek::Module::Inventory {

void PlugAccessoryKind(ItemFactory& factory, const SubSysJewel* jewels) {
    const ItemFactory* owner = &factory;
    factory.SetKindMaker(
        Rough::Accessory,
        [owner, jewels](std::uint32_t id, const ItemAssembleConfig*) -> std::shared_ptr<Item> {
            auto accessory = std::make_shared<AccessoryItem>();
            accessory->jewelSys = jewels;
            // The config manager is looked up for each item, so one set after plugging is still
            // found.
            Core::ConfigManager* config =
                owner->configManager ? owner->configManager : Core::ConfigManager::instance;
            if (config)
                accessory->accessoryConfigSet = config->GetConfig<std::int32_t, AccessoryConfig>().get();
            // The enhance level stays at -1, so no row is selected until Enhance is called.
            accessory->data.itemId = id;
            return accessory;
        });
}

} // namespace Vek::Module::Inventory
