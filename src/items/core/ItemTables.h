#pragma once
// The inventory's tables for the configuration manager and the content compiler.

#include "data/config/ConfigRow.h"

#include <span>

namespace Vek::Core {
class ConfigManager;
namespace PB {
struct MessageDescriptor;
}
} // namespace Vek::Core

namespace Vek::Module::Inventory {

void RegisterItemTables(Core::ConfigManager& manager);
// The row classes with their blobs, and the tables that are one whole message.
std::span<const Core::RowClassInfo> ItemTableRowClasses();
std::span<const Core::PB::MessageDescriptor* const> ItemMessageTables();

} // namespace Vek::Module::Inventory
