/*
 * Enters TrialDupService in the type registry through the model helper, under its full dotted name
 * and with the single and autogen flags set.
 */
#include "pve/trialdup/TrialDupInjectables.h"

#include "core/InjectItemAttribute.h"
#include "pve/trialdup/TrialDupService.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::TrialDup {

void RegisterTrialDupInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<TrialDupService>(registry, "Vek.Module.TrialDup.TrialDupService",
                                    Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::TrialDup
