#include "activities/shop/events/SnatchInjectables.h"

#include "activities/shop/events/SnatchModel.h"
#include "core/InjectItemAttribute.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Snatch {

void RegisterSnatchInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<SnatchModel>(registry, "Vek.Module.Snatch.SnatchModel",
                                Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Snatch
