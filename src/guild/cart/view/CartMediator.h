#pragma once
// The escort-cart window's mediator: the binding description pairs it with CartView,
// so the mediation binder makes one when the window wakes and drops it when the window
// goes. It holds the window, the service and the context; the window does its own work.

#include <memory>

namespace Vek::Engine {
class Injector;
class TypeRegistry;
} // namespace Vek::Engine
namespace Vek::Core {
class ModuleContext;
}

namespace Vek::Module::Cart {

class CartService;
class CartView;

class CartMediator {
public:
    void Inject(Engine::Injector& in);

    // Lent by the window for as long as it is registered.
    CartView* view = nullptr;
    std::shared_ptr<CartService> cartService;
    std::shared_ptr<Core::ModuleContext> context;
};

// The window and its mediator under the names the binding description uses.
void RegisterCartMediation(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Cart
