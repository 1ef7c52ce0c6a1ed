#pragma once
// Signals are single instances of the application context. A service holds its own
// instance until it is injected, so it works (and tests can listen) outside a
// context; injection switches it to the context's instance, binding that on first use.

#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"

#include <memory>

namespace Vek::Core {

template <class S>
std::shared_ptr<S> ContextSignal(Engine::Injector& injector) {
    return injector.Binder().GetOrBindSingle<S>();
}

} // namespace Vek::Core
