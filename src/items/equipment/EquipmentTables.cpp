#include "data/config/ConfigManager.h"
#include "items/equipment/EquipmentTableRows.h"

#include <string>

namespace Vek::Module::Inventory {
namespace {

template <class... T>
void RegisterAll(Core::ConfigManager& manager) {
    (manager.Register<T>(), ...);
}

} // namespace

void RegisterEquipmentTables(Core::ConfigManager& manager) {
    RegisterAll<Core::PB::EquipmentConfig, Core::PB::EnhanceConfig, Core::PB::EquipRefineConfig>(manager);
}

std::span<const Core::RowClassInfo> EquipmentTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<Core::PB::EquipmentConfig>(),
                                                  Core::RowClassInfoOf<Core::PB::EnhanceConfig>(),
                                                  Core::RowClassInfoOf<Core::PB::EquipRefineConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Inventory
