#pragma once
// The tables of the HUD and its helpers ("buy_stamina", "rule") for the configuration
// manager and the content compiler.

#include <span>

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Utils {

// Registers both tables (a ConfigManager registrar).
void RegisterHudTables(Core::ConfigManager& manager);

// Both row classes, for tools that write table blobs (the content compiler).
std::span<const Core::RowClassInfo> HudTableRowClasses();

} // namespace Vek::Utils
