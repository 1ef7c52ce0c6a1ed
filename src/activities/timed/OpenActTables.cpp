/*
 * Keeps two matching lists of the timed-activity row types: one registers them with the config
 * manager, the other returns their class infos as a span. A new table needs an entry in both.
 */
#include "activities/timed/OpenActTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::Activity {

void RegisterTimedActivityTables(Core::ConfigManager& manager) {
    manager.Register<OpenActConfig>();
    // The scripts read these two; no compiled feature asks for them.
    manager.Register<Core::PB::OpenActLuaConfig>();
    manager.Register<Core::PB::ActivityMenu>();
    manager.Register<WonderVipConfig>();
    manager.Register<ShareParamConfig>();
    manager.Register<TurnTableConfig>();
    manager.Register<OrderBuyConfig>();
}

std::span<const Core::RowClassInfo> TimedActivityTableRowClasses() {
    // Static because the returned span only points at the array, which has to outlive the call.
    static const Core::RowClassInfo kClasses[] = {
        Core::RowClassInfoOf<OpenActConfig>(),          Core::RowClassInfoOf<Core::PB::OpenActLuaConfig>(),
        Core::RowClassInfoOf<Core::PB::ActivityMenu>(), Core::RowClassInfoOf<WonderVipConfig>(),
        Core::RowClassInfoOf<ShareParamConfig>(),       Core::RowClassInfoOf<TurnTableConfig>(),
        Core::RowClassInfoOf<OrderBuyConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Activity
