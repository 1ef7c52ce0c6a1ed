/*
 * Registers ContestService as a model with the single flag set, under the full name by which the
 * type registry lists it.
 */
#include "pvp/arena/ContestInjectables.h"

#include "core/InjectItemAttribute.h"
#include "pvp/arena/ContestService.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::NationWar {

void RegisterContestInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<ContestService>(registry, "Vek.Module.NationWar.ContestService",
                                   Core::InjectItemAttribute{.single = true});
}

} // namespace Vek::Module::NationWar
