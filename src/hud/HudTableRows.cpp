/*
 * Names the HUD's two configuration row classes for the configuration manager and again for tools,
 * so a new table has to be added in both functions.
 */
#include "hud/HudTableRows.h"

#include "data/config/ConfigManager.h"
#include "hud/BuyStaminaConfigRow.h"
#include "proto/MessageDescriptor.h"
#include "ui/util/RuleConfigRow.h"

#include <string>

namespace Vek::Utils {
void RegisterHudTables(Core::ConfigManager& manager) {
    manager.Register<Core::PB::BuyStaminaConfig>();
    manager.Register<Core::PB::RuleConfig>();
}

std::span<const Core::RowClassInfo> HudTableRowClasses() {
    // Static, because the returned span only points at the array.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<Core::PB::BuyStaminaConfig>(),
                                                  Core::RowClassInfoOf<Core::PB::RuleConfig>()};
    return kClasses;
}

} // namespace Vek::Utils
