#include "data/config/ConfigManager.h"
#include "items/equipment/EquipmentTableRows.h"

#include <string>

namespace Vek::Module::Inventory {
namespace {

template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const Core::PB::Message& row) {
                return std::to_string(Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row)));
            }};
}

template <class... T>
void RegisterAll(Core::ConfigManager& manager) {
    (manager.Register<T>(), ...);
}

} // namespace

void RegisterEquipmentTables(Core::ConfigManager& manager) {
    RegisterAll<Core::PB::EquipmentConfig, Core::PB::EnhanceConfig, Core::PB::EquipRefineConfig>(manager);
}

std::span<const Core::RowClassInfo> EquipmentTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Info<Core::PB::EquipmentConfig>(),
                                                  Info<Core::PB::EnhanceConfig>(),
                                                  Info<Core::PB::EquipRefineConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Inventory
