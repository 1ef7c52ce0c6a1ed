#pragma once

#include "core/Hook.h"
// The application context as windows and sub-views see it: registering a view pairs
// it with its mediator; removing it ends the pairing. The core's context implements
// it; without one, views simply stay unpaired.

namespace Vek::Engine {
class Component;
}

namespace Vek::Module::UI {

class IViewContext {
public:
    virtual ~IViewContext() = default;
    virtual void AddView(Engine::Component& view) = 0;
    virtual void RemoveView(Engine::Component& view) = 0;

    // The scene root's context, used by views that were given none.
    static Core::Hook<IViewContext*> rootContext;
};

} // namespace Vek::Module::UI
