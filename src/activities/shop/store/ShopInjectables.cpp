/*
 * Adds the shop manager to the type registry under its full type name, marked single so that one
 * instance serves its users.
 */
#include "activities/shop/store/ShopInjectables.h"

#include "activities/shop/store/ShopManager.h"
#include "core/InjectItemAttribute.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Shop {

void RegisterShopInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<ShopManager>(registry, "Vek.Module.Shop.ShopManager",
                                Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Shop
