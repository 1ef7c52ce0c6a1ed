#include "activities/timed/OpenActTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::Activity {

void RegisterTimedActivityTables(Core::ConfigManager& manager) { manager.Register<OpenActConfig>(); }

std::span<const Core::RowClassInfo> TimedActivityTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<OpenActConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Activity
