/*
 * Registers the trial model in the type registry as a single, automatically made object, under the
 * name given here.
 */
#include "pve/trial/TrialInjectables.h"

#include "core/InjectItemAttribute.h"
#include "pve/trial/TrialModel.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Trial {

void RegisterTrialInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<TrialModel>(registry, "Vek.Module.Trial.TrialModel",
                               Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Trial
