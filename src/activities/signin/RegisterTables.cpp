/*
 * Adds the two sign-in tables to the config manager and gives their row descriptions, so both
 * lists must name the same row types.
 */
#include "activities/signin/RegisterTables.h"

#include "data/config/ConfigManager.h"

namespace Vek::Module::Activity {
void RegisterSignInTables(Core::ConfigManager& manager) {
    manager.Register<RegisterConfig>();
    manager.Register<RegisterAddUpConfig>();
}

std::span<const Core::RowClassInfo> SignInTableRowClasses() {
    // Static, because the returned span only points at the array.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<RegisterConfig>(),
                                                  Core::RowClassInfoOf<RegisterAddUpConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Activity
