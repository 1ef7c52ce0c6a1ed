/*
 * Registers the race's row types with the config manager and lists their class information; a new
 * table has to be added to both functions.
 */
#include "activities/shop/race/RaceTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::HorseRacing {

void RegisterRaceTables(Core::ConfigManager& manager) {
    manager.Register<HRaceHorseConfig>();
    manager.Register<HRaceTraitConfig>();
    manager.Register<HRaceEventConfig>();
}

std::span<const Core::RowClassInfo> RaceTableRowClasses() {
    // Static, because the returned span only points at the array.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<HRaceHorseConfig>(),
                                                  Core::RowClassInfoOf<HRaceTraitConfig>(),
                                                  Core::RowClassInfoOf<HRaceEventConfig>()};
    return kClasses;
}

} // namespace Vek::Module::HorseRacing
