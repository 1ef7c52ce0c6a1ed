/*
 * Registers FireworkModel in the type registry under its full class name, marked as single and
 * autogen, so that it can be found by that name.
 */
#include "activities/shop/firework/FireworkInjectables.h"

#include "activities/shop/firework/FireworkModel.h"
#include "core/InjectItemAttribute.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Firework {

void RegisterFireworkInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<FireworkModel>(registry, "Vek.Module.Firework.FireworkModel",
                                  Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Firework
