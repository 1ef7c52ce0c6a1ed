#include "ui/framework/ContextViews.h"

#include "engine/inject/Context.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace Vek::Module::UI {

ContextViews::ContextViews(const Engine::TypeRegistry& registry, ContextSource context)
    : registry_(registry), context_(context ? std::move(context) : ContextSource(&Engine::Context::First)) {}

const void* ContextViews::ClassOf(const std::string& cppName) {
    const auto& entries = registry_.All();
    for (; known_ < entries.size(); ++known_)
        if (entries[known_].cls.cppName)
            classes_.emplace(entries[known_].cls.cppName(), entries[known_].cls.id);
    const auto found = classes_.find(cppName);
    return found == classes_.end() ? nullptr : found->second;
}

void ContextViews::AddView(Engine::Component& view) {
    // A class the registry does not know has no pairing the description could name. The
    // mediators are handed the view as its own class: the object itself, not its
    // component base.
    Engine::Context* context = context_();
    if (!context) return;
    if (const void* type = ClassOf(view.FullTypeName()))
        context->mediationBinder().RegisterView(type, dynamic_cast<void*>(&view));
}

void ContextViews::RemoveView(Engine::Component& view) {
    if (Engine::Context* context = context_())
        context->mediationBinder().RemoveView(dynamic_cast<void*>(&view));
}

} // namespace Vek::Module::UI
