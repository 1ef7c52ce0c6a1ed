#pragma once
// The application context as windows and sub-views see it: a view registers by its own
// class, so the context's mediation binder makes the mediators that the binding
// description pairs with that class, and lets them go when the view is removed. The
// context is asked for at each call: views made before it or destroyed after it stay
// unpaired.
//
//   static ContextViews views(registry);
//   IViewContext::rootContext = &views;

#include "ui/framework/ViewContext.h"

#include <functional>
#include <map>
#include <string>

namespace Vek::Engine {
class Context;
class TypeRegistry;
} // namespace Vek::Engine

namespace Vek::Module::UI {

class ContextViews final : public IViewContext {
public:
    using ContextSource = std::function<Engine::Context*()>;
    // The registry names the classes a view can be known by (also those it learns later)
    // and outlives this object; `context` answers the context, by default the first one.
    explicit ContextViews(const Engine::TypeRegistry& registry, ContextSource context = {});

    void AddView(Engine::Component& view) override;
    void RemoveView(Engine::Component& view) override;

private:
    // The type id of the registered class of that C++ name; null when none is.
    const void* ClassOf(const std::string& cppName);

    const Engine::TypeRegistry& registry_;
    ContextSource context_;
    // The registered classes' type ids by their C++ names, as of `known_` entries.
    std::map<std::string, const void*, std::less<>> classes_;
    std::size_t known_ = 0;
};

} // namespace Vek::Module::UI
