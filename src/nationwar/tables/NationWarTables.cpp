/*
 * Hands the mode's row types to the configuration manager and describes them to callers.
 * RegisterNationWarTables registers ten types; NationWarTableRowClasses lists those ten and eight
 * more, so a type being listed does not mean it is registered here.
 */
#include "nationwar/tables/NationWarTables.h"

#include "data/config/ConfigManager.h"
#include "nationwar/tables/BfieldTables.h"
#include "proto/MessageDescriptor.h"

namespace Vek::Module::NationWar {

// NWTaskModel asks the configuration manager for the NationWarTaskConfig table; if it gets none it
// has no rows, and each quest word it receives is logged and skipped.
void RegisterNationWarTables(Core::ConfigManager& manager) {
    manager.Register<Core::PB::NationWarRuleConfig>();
    manager.Register<Core::PB::NationWarBuffConfig>();
    manager.Register<Core::PB::NationWarCardConfig>();
    manager.Register<Core::PB::NanbanWarBuffConfig>();
    manager.Register<Core::PB::NationWarCityConfig>();
    manager.Register<Core::PB::NWUnionConfig>();
    manager.Register<Core::PB::NationWarTaskConfig>();
    manager.Register<Core::PB::NationWarRewardConfig>();
    manager.Register<Core::PB::BfieldCityConfig>();
    manager.Register<Core::PB::BfieldRewardConfig>();
}

std::span<const Core::RowClassInfo> NationWarTableRowClasses() {
    // The returned span only points at this array, so the array must be static: a plain local
    // would be gone on return. It is built on the first call and shared by later ones.
    static const Core::RowClassInfo kClasses[] = {
        Core::RowClassInfoOf<Core::PB::NationWarRuleConfig>(),
        Core::RowClassInfoOf<Core::PB::NationWarBuffConfig>(),
        Core::RowClassInfoOf<Core::PB::NationWarCardConfig>(),
        Core::RowClassInfoOf<Core::PB::NationWarCityConfig>(),
        Core::RowClassInfoOf<Core::PB::NWUnionConfig>(),
        Core::RowClassInfoOf<Core::PB::NationWarTaskConfig>(),
        Core::RowClassInfoOf<Core::PB::NationWarRewardConfig>(),
        Core::RowClassInfoOf<Core::PB::NabanWarQuestConfig>(),
        Core::RowClassInfoOf<Core::PB::NanbanCityConfig>(),
        Core::RowClassInfoOf<Core::PB::NanbanWarBuffConfig>(),
        Core::RowClassInfoOf<Core::PB::NanbanWarHeroConfig>(),
        Core::RowClassInfoOf<Core::PB::NanbanWarRewardConfig>(),
        Core::RowClassInfoOf<Core::PB::BfieldBuffConfig>(),
        Core::RowClassInfoOf<Core::PB::BfieldCityConfig>(),
        Core::RowClassInfoOf<Core::PB::BfieldQuestConfig>(),
        Core::RowClassInfoOf<Core::PB::BfieldRewardConfig>(),
        Core::RowClassInfoOf<Core::PB::NCEvent>(),
        Core::RowClassInfoOf<Core::PB::NCStrategy>(),
    };
    return kClasses;
}

} // namespace Vek::Module::NationWar
