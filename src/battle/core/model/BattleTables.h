#pragma once
// The battle core's configuration tables for the configuration manager (a registrar)
// and the content compiler.

#include <span>

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Battle {

void RegisterBattleTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> BattleTableRowClasses();

} // namespace Vek::Module::Battle
