#include "activities/timed/OpenActTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::Activity {

void RegisterTimedActivityTables(Core::ConfigManager& manager) { manager.Register<OpenActConfig>(); }

std::span<const Core::RowClassInfo> TimedActivityTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {
        {Core::ConfigRow<OpenActConfig>::fullName, Core::ConfigRow<OpenActConfig>::path.assetName,
         &OpenActConfig::kDescriptor,
         [](const Core::PB::Message& row) {
             return std::to_string(
                 Core::ConfigRow<OpenActConfig>::KeyOf(static_cast<const OpenActConfig&>(row)));
         }},
    };
    return kClasses;
}

} // namespace Vek::Module::Activity
