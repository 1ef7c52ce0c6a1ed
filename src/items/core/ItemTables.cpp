#include "items/core/ItemTables.h"

#include "data/config/ConfigManager.h"
#include "items/core/ItemAssembleSet.h"
#include "items/core/ItemTableRows.h"
#include "items/core/ItemTypeConfig.h"
#include "proto/ItemAssembleSet.h"
#include "proto/MessageDescriptor.h"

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

// The type rows are keyed by their slot; their table has its own reader.
std::string TypeKey(const Core::PB::Message& row) {
    return std::to_string(static_cast<const SingleItemType&>(row).typeId());
}

} // namespace

void RegisterItemTables(Core::ConfigManager& manager) {
    manager.Register<Core::PB::ItemConfig>();
    manager.Register<Core::PB::ItemConfineConfig>();
    manager.Register<Core::PB::ItemCraftConfig>();
    manager.Register<Core::PB::ItemEvolveConfig>();
    manager.Register<Core::PB::ItemProp>();
    manager.Register<Core::PB::ItemSetConfig>();
    manager.Register<Core::PB::DiamondsConfig>();
    manager.RegisterCustom<ItemTypeConfig>();
    manager.RegisterCustom<ItemAssembleSet>();
}

std::span<const Core::RowClassInfo> ItemTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {
        Info<Core::PB::ItemConfig>(),
        Info<Core::PB::ItemConfineConfig>(),
        Info<Core::PB::ItemCraftConfig>(),
        Info<Core::PB::ItemEvolveConfig>(),
        Info<Core::PB::ItemProp>(),
        Info<Core::PB::ItemSetConfig>(),
        Info<Core::PB::DiamondsConfig>(),
        {"Vek.Module.Inventory.SingleItemType", ItemTypeConfig::kAssetName, &SingleItemType::kDescriptor,
         &TypeKey},
    };
    return kClasses;
}

std::span<const Core::PB::MessageDescriptor* const> ItemMessageTables() {
    static const Core::PB::MessageDescriptor* const kTables[] = {&Core::PB::ItemAssembleSet::kDescriptor};
    return kTables;
}

} // namespace Vek::Module::Inventory
