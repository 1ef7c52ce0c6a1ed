/*
 * Enters the nobility model in the type registry through the model catalog's helper, under its
 * full type name, with an inject attribute marked single and autogen.
 */
#include "pvp/nobility/NobilityInjectables.h"

#include "core/InjectItemAttribute.h"
#include "pvp/nobility/NobilityModel.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::NationWar {

void RegisterNobilityInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<NobilityModel>(registry, "Vek.Module.NationWar.NobilityModel",
                                  Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::NationWar
