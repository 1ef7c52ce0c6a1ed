/*
 * Registers the battle module's models, signals and bundle provider with the type registry under
 * their full names, and hooks the battle tables into the configuration manager.
 */
#include "battle/core/service/BattleInjectables.h"

#include "battle/core/data/BundleProvider.h"
#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattlePauseSignal.h"
#include "battle/core/model/BattleTables.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattlePreviewManager.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "core/InjectItemAttribute.h"
#include "data/config/ConfigManager.h"
#include "startup/AppSignals.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Battle {

void RegisterBattleInjectables(Engine::TypeRegistry& registry) {
    // Shared by the three models below. The signals and the bundle provider are single as well,
    // but are added without autogen, so they do not use this constant.
    constexpr Core::InjectItemAttribute kSingle{.single = true, .autogen = true};
    Core::AddModel<BattleModel>(registry, "Vek.Module.Battle.BattleModel", kSingle);
    Core::AddModel<BattleManager>(registry, "Vek.Module.Battle.BattleManager", kSingle);
    Core::AddModel<BattlePreviewManager>(registry, "Vek.Module.Battle.BattlePreviewManager", kSingle);
    registry.Add<BattleExitSignal>("Vek.Module.Battle.BattleExitSignal",
                                   Core::InjectItemAttribute{.single = true});
    registry.Add<Core::BattlePreviewCloseSignal>("Vek.Module.Battle.BattlePreviewCloseSignal",
                                                 Core::InjectItemAttribute{.single = true});
    registry.Add<BundleProvider>("Vek.Module.Battle.BundleProvider",
                                 Core::InjectItemAttribute{.single = true});
    registry.Add<BattlePauseSignal>("Vek.Module.Battle.BattlePauseSignal",
                                    Core::InjectItemAttribute{.single = true});
    // Passes the function itself rather than calling it: the battle tables are registered when the
    // configuration manager runs its registrars.
    Core::ConfigManager::AddRegistrar(&RegisterBattleTables);
}

} // namespace Vek::Module::Battle
