/*
 * Registers the siege city table with the config manager and lists its row class.
 */
#include "pvp/siege/tables/SiegeTables.h"

#include "data/config/ConfigManager.h"
#include "proto/MessageDescriptor.h"

namespace Vek::Module::NationWar {

void RegisterSiegeTables(Core::ConfigManager& manager) { manager.Register<Core::PB::SiegeConfig>(); }

std::span<const Core::RowClassInfo> SiegeTableRowClasses() {
    // Static because the returned span only points at the array.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<Core::PB::SiegeConfig>()};
    return kClasses;
}

} // namespace Vek::Module::NationWar
