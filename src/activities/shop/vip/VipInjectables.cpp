/*
 * Registers VipService as a model in the type registry under its full name, with the single and
 * autogen attributes set.
 */
#include "activities/shop/vip/VipInjectables.h"

#include "activities/shop/vip/VipService.h"
#include "core/InjectItemAttribute.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Vip {

void RegisterVipInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<VipService>(registry, "Vek.Module.Vip.VipService",
                               Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Vip
