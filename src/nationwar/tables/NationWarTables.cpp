#include "nationwar/tables/NationWarTables.h"

#include "data/config/ConfigManager.h"
#include "proto/MessageDescriptor.h"

namespace Vek::Module::NationWar {

void RegisterNationWarTables(Core::ConfigManager& manager) {
    manager.Register<Core::PB::NationWarRuleConfig>();
    manager.Register<Core::PB::NationWarBuffConfig>();
    manager.Register<Core::PB::NationWarCardConfig>();
    manager.Register<Core::PB::NanbanWarBuffConfig>();
    manager.Register<Core::PB::NationWarCityConfig>();
    manager.Register<Core::PB::NWUnionConfig>();
}

std::span<const Core::RowClassInfo> NationWarTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {
        Core::RowClassInfoOf<Core::PB::NationWarRuleConfig>(),
        Core::RowClassInfoOf<Core::PB::NationWarBuffConfig>(),
        Core::RowClassInfoOf<Core::PB::NationWarCardConfig>(),
        Core::RowClassInfoOf<Core::PB::NationWarCityConfig>(),
        Core::RowClassInfoOf<Core::PB::NWUnionConfig>(),
        Core::RowClassInfoOf<Core::PB::NabanWarQuestConfig>(),
        Core::RowClassInfoOf<Core::PB::NanbanCityConfig>(),
        Core::RowClassInfoOf<Core::PB::NanbanWarBuffConfig>(),
        Core::RowClassInfoOf<Core::PB::NanbanWarHeroConfig>(),
        Core::RowClassInfoOf<Core::PB::NanbanWarRewardConfig>(),
    };
    return kClasses;
}

} // namespace Vek::Module::NationWar
