#include "activities/shop/events/WorshipInjectables.h"

#include "activities/shop/events/WorshipManager.h"
#include "core/InjectItemAttribute.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Worship {

void RegisterWorshipInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<WorshipManager>(registry, "Vek.Module.Worship.WorshipManager",
                                   Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Worship
