#include "pve/trialdup/TrialDupTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::TrialDup {

void RegisterTrialDupTables(Core::ConfigManager& manager) { manager.Register<TrialDupConfig>(); }

std::span<const Core::RowClassInfo> TrialDupTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<TrialDupConfig>()};
    return kClasses;
}

} // namespace Vek::Module::TrialDup
