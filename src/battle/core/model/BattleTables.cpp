/*
 * Lists the same two row types twice, once to register their tables and once to describe their
 * classes; a new table belongs in both places.
 */
#include "battle/core/model/BattleTables.h"

#include "battle/core/model/BattlePreviewConfig.h"
#include "battle/core/model/BattleTypeConfig.h"
#include "data/config/ConfigManager.h"
#include "proto/MessageDescriptor.h"

#include <string>

namespace Vek::Module::Battle {

void RegisterBattleTables(Core::ConfigManager& manager) {
    manager.Register<BattleTypeConfig>();
    manager.Register<BattlePreviewConfig>();
}

std::span<const Core::RowClassInfo> BattleTableRowClasses() {
    // Static, because the returned span only points at the array.
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<BattleTypeConfig>(),
                                                  Core::RowClassInfoOf<BattlePreviewConfig>()};
    return kClasses;
}

} // namespace Vek::Module::Battle
