/*
 * Registers the accessory table with the config manager and lists its row class in a static array,
 * so the returned span stays valid.
 */
#include "data/config/ConfigManager.h"
#include "items/accessories/AccessoryTableRows.h"

namespace Vek::Module::Inventory {

void RegisterAccessoryTables(Core::ConfigManager& manager) { manager.Register<Core::PB::AccessoryConfig>(); }

std::span<const Core::RowClassInfo> AccessoryTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<Core::PB::AccessoryConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Inventory
