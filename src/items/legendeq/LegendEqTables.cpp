/*
 * Registers the five legend equipment tables and lists the same five row classes, so a new table
 * needs an entry in both functions.
 */
#include "items/legendeq/LegendEqTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::LegendEquip {

void RegisterLegendEqTables(Core::ConfigManager& manager) {
    manager.Register<LegendEqForgeConfig>();
    manager.Register<LegendEqPosConfig>();
    manager.Register<LegendEqQuenchConfig>();
    manager.Register<LegendEqRefineConfig>();
    manager.Register<LegendEqBossConfig>();
}

std::span<const Core::RowClassInfo> LegendEqTableRowClasses() {
    // Static because the returned span only points at the array, which must outlive the call.
    static const Core::RowClassInfo kClasses[] = {
        Core::RowClassInfoOf<LegendEqForgeConfig>(), Core::RowClassInfoOf<LegendEqPosConfig>(),
        Core::RowClassInfoOf<LegendEqQuenchConfig>(), Core::RowClassInfoOf<LegendEqRefineConfig>(),
        Core::RowClassInfoOf<LegendEqBossConfig>()};
    return kClasses;
}

} // namespace Vek::Module::LegendEquip
