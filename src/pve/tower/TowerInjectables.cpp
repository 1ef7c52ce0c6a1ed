/*
 * Registers the tower service through AddModel, which serves both the type registry and the data
 * initialisation's catalog.
 */
#include "pve/tower/TowerInjectables.h"

#include "core/InjectItemAttribute.h"
#include "pve/tower/TowerService.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module {

void RegisterTowerInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<TowerService>(registry, "Vek.Module.TowerService",
                                 Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module
