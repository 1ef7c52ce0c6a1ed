/*
 * Fills a cart mediator from the injector and registers the window and mediator types by name. The
 * window is kept as a raw pointer, so holding it here does not prolong its life.
 */
#include "guild/cart/view/CartMediator.h"

#include "core/ModuleContext.h"
#include "engine/inject/Injector.h"
#include "engine/inject/TypeRegistry.h"
#include "guild/cart/model/CartService.h"
#include "guild/cart/view/CartView.h"

namespace Vek::Module::Cart {

void CartMediator::Inject(Engine::Injector& in) {
    view = in.Get<CartView>().get();
    cartService = in.Get<CartService>();
    context = in.Get<Core::ModuleContext>();
}

void RegisterCartMediation(Engine::TypeRegistry& registry) {
    registry.Add<CartView>("Vek.Module.Cart.CartView");
    registry.Add<CartMediator>("Vek.Module.Cart.CartMediator");
}

} // namespace Vek::Module::Cart
