/*
 * Teaches the item factory to make equipment pieces and to point an existing piece at another item
 * id. Both paths end in PointAt, which sets whatever depends on the id; the tables that do not are
 * attached once, when the piece is made.
 */
#include "items/equipment/EquipmentKind.h"

#include "data/config/ConfigManager.h"
#include "items/core/ItemFactory.h"
#include "items/core/RoughKind.h"
#include "items/equipment/EquipmentItem.h"

namespace Vek::Module::Inventory {
namespace {

template <class T>
const Core::ConfigSet<std::int32_t, T>* Table(const ItemFactory& factory) {
    // The factory's own manager goes first, the shared instance is the fallback.
    Core::ConfigManager* config =
        factory.configManager ? factory.configManager : Core::ConfigManager::instance;
    return config ? config->GetConfig<std::int32_t, T>().get() : nullptr;
}

// Order matters: propMaxNum is read from eqConfig, and the recipes are looked up by the new id.
// Setting the awakening level to its present value fetches the base and evolve rows again for that
// id.
void PointAt(const ItemFactory& factory, EquipmentItem& item, std::uint32_t id) {
    item.data.itemId = id;
    const EquipmentSet* equipment = Table<EquipmentConfig>(factory);
    item.eqConfig = equipment ? (*equipment)[static_cast<std::int32_t>(id)] : nullptr;
    item.SetPropsMaxNum();
    item.AttachAssembleRows(factory.itemAssemConfig.get());
    item.AwakeLevel(item.AwakeLevel());
}

} // namespace

void PlugEquipmentKind(ItemFactory& factory, const SubSysJewel* jewels) {
    // Both callbacks keep this bare pointer, so the factory must stay at its address while they
    // can be called.
    const ItemFactory* owner = &factory;
    factory.SetKindMaker(
        Rough::Equipment,
        [owner, jewels](std::uint32_t id, const ItemAssembleConfig*) -> std::shared_ptr<Item> {
            auto item = std::make_shared<EquipmentItem>();
            item->jewelSys = jewels;
            item->signetConfig = Table<SignetConfig>(*owner);
            item->propConfigSet = Table<EquipRefineConfig>(*owner);
            item->enhConfig = Table<EnhanceConfig>(*owner);
            item->propConfig = owner->propconfig.get();
            item->evolveSet = owner->evolveConfig.get();
            // Comes last because it looks rows up in propConfig and evolveSet.
            PointAt(*owner, *item, id);
            return item;
        },
        [owner](Item& item, std::uint32_t newId) {
            if (auto* equipment = dynamic_cast<EquipmentItem*>(&item)) PointAt(*owner, *equipment, newId);
        });
}

} // namespace Vek::Module::Inventory
