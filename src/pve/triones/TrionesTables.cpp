/*
 * Registers the two row types with the config manager, reports their class info and picks a tier
 * row's reward list by boss number.
 */
#include "pve/triones/TrionesTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::Triones {

// The pointer leads into `row` itself, so it is usable only while that row lives.
const std::vector<Core::PB::ItemNum>* LevelReward(const TrionesTierConfig& row, int lev) {
    switch (lev) {
        case 0:
            return &row.lev0rew;
        case 1:
            return &row.lev1rew;
        case 2:
            return &row.lev2rew;
        case 3:
            return &row.lev3rew;
        case 4:
            return &row.lev4rew;
        default:
            return nullptr;
    }
}

void RegisterTrionesTables(Core::ConfigManager& manager) {
    manager.Register<TrionesTierConfig>();
    manager.Register<TrionesArmyConfig>();
}

std::span<const Core::RowClassInfo> TrionesTableRowClasses() {
    // Static because the returned span only points at the array, which must outlive the call.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<TrionesTierConfig>(),
                                                  Core::RowClassInfoOf<TrionesArmyConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Triones
