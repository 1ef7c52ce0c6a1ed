#pragma once
// A window's mediator as the binding description pairs them: the window registers with
// the context's mediation binder when it wakes and is removed when it is destroyed; the
// binder makes a mediator of each class bound to the window's class, hands it the window,
// and tells it when it is registered and removed. `Listeners` holds the window's
// subscriptions to its mode's signals (made from the window, removed with it), so a
// window without a paired mediator hears none of them.

#include "engine/inject/Context.h"
#include "engine/inject/Injector.h"
#include "engine/inject/MediationBinder.h"
#include "engine/inject/TypeRegistry.h"

#include <optional>
#include <string>

namespace Vek::Module::Dungeon {

template <class View, class Listeners>
class PairedMediator {
public:
    void Inject(Engine::Injector& in) { view_ = in.Get<View>().get(); }
    void OnRegister() {
        if (view_) listeners_.emplace(*view_);
    }
    void OnRemove() { listeners_.reset(); }

private:
    // Lent by the window for as long as it is registered.
    View* view_ = nullptr;
    std::optional<Listeners> listeners_;
};

// The window and its mediator under the full names the binding description pairs them by.
template <class View, class Listeners>
void RegisterPair(Engine::TypeRegistry& registry, std::string viewName, std::string mediatorName) {
    registry.Add<View>(std::move(viewName));
    registry.Add<PairedMediator<View, Listeners>>(std::move(mediatorName));
}

// From the window's Awake: its mediators come to life.
template <class View>
void RegisterWithMediators(View& view) {
    if (Engine::Context* context = Engine::Context::First()) context->mediationBinder().RegisterView(view);
}

// From the window's OnDestroy: its mediators let go of it.
inline void RemoveFromMediators(const void* view) {
    if (Engine::Context* context = Engine::Context::First()) context->mediationBinder().RemoveView(view);
}

} // namespace Vek::Module::Dungeon
