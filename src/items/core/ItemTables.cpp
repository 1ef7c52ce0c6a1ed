/*
 * Registers the item tables with the configuration manager and describes the same tables for code
 * that works from descriptors. Row tables are registered by their row type; the type table and the
 * assembly set are registered as custom classes. Every table registered here also appears in one
 * of the two lists below, so a change on one side belongs on the other as well.
 */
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

// The type rows are keyed by their slot; their table has its own reader.
std::string TypeKey(const Core::PB::Message& row) {
    // The cast is unchecked; it holds because TypeKey is listed only beside the SingleItemType
    // descriptor in kClasses.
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
    manager.Register<Core::PB::ItemSrcCfg>();
    manager.Register<Core::PB::DarkheroPelletConfig>();
    manager.RegisterCustom<ItemTypeConfig>();
    manager.RegisterCustom<ItemAssembleSet>();
}

std::span<const Core::RowClassInfo> ItemTableRowClasses() {
    // The array is static because the returned span does not own its elements and must stay valid
    // after the return.
    static const Core::RowClassInfo kClasses[] = {
        Core::RowClassInfoOf<Core::PB::ItemConfig>(),
        Core::RowClassInfoOf<Core::PB::ItemConfineConfig>(),
        Core::RowClassInfoOf<Core::PB::ItemCraftConfig>(),
        Core::RowClassInfoOf<Core::PB::ItemEvolveConfig>(),
        Core::RowClassInfoOf<Core::PB::ItemProp>(),
        Core::RowClassInfoOf<Core::PB::ItemSetConfig>(),
        Core::RowClassInfoOf<Core::PB::DiamondsConfig>(),
        Core::RowClassInfoOf<Core::PB::ItemSrcCfg>(),
        Core::RowClassInfoOf<Core::PB::DarkheroPelletConfig>(),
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
