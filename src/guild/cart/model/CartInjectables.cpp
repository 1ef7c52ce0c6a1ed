#include "guild/cart/model/CartInjectables.h"

#include "core/InjectItemAttribute.h"
#include "guild/cart/model/CartService.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Cart {

void RegisterCartInjectables(Engine::TypeRegistry& registry) {
    // Listed under the guild's name, as the start-up lists know it.
    Core::AddModel<CartService>(registry, "Vek.Module.Guild.CartService",
                                Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Cart
