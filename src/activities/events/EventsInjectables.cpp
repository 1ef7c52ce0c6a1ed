/*
 * Registers the quest service in the type registry under its full dotted name, as a single
 * instance marked for automatic creation of its registration.
 */
#include "activities/events/EventsInjectables.h"

#include "activities/events/QuestManager.h"
#include "core/InjectItemAttribute.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Activity {

void RegisterEventsInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<QuestManager>(registry, "Vek.Module.Activity.QuestManager",
                                 Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Activity
