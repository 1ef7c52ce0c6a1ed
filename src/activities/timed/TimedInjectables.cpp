/*
 * Puts the timed activities' config manager and model into the type registry under their full
 * dotted names, both with the single and autogen flags set.
 */
#include "activities/timed/TimedInjectables.h"

#include "activities/timed/OpenActConfigManager.h"
#include "activities/timed/OpenActModel.h"
#include "core/InjectItemAttribute.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Activity {

void RegisterTimedActivityInjectables(Engine::TypeRegistry& registry) {
    constexpr Core::InjectItemAttribute kSingle{.single = true, .autogen = true};
    Core::AddModel<OpenActConfigManager>(registry, "Vek.Module.Activity.OpenActConfigManager", kSingle);
    Core::AddModel<OpenActModel>(registry, "Vek.Module.Activity.OpenActModel", kSingle);
}

} // namespace Vek::Module::Activity
