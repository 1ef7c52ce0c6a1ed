#include "activities/schedule/ScheduleInjectables.h"

#include "activities/schedule/ActControlService.h"
#include "core/InjectItemAttribute.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Activity {

void RegisterScheduleInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<ActControlService>(registry, "Vek.Module.Activity.ActControlService",
                                      Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Activity
