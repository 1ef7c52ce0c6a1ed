/*
 * Turns a class name into a live service. ModelResolver finds the registry entry, gets the
 * instance from the binder (binding the class first where needed) and has ModelCatalog wrap it as
 * an IModel through the maker stored under the registered name.
 */
#include "startup/ModelCatalog.h"

#include "core/Debugger.h"
#include "engine/inject/InjectionBinder.h"

#include <string>

namespace Vek::Core {
namespace {

// "Vek.Core.LoginService" gives "LoginService"; a name without a dot comes back whole. The result
// points into the argument's text.
std::string_view LastPart(std::string_view fullName) {
    const std::size_t dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

} // namespace

ModelCatalog& ModelCatalog::Shared() {
    static ModelCatalog catalog;
    return catalog;
}

void ModelCatalog::Add(std::string fullName, ViewMaker maker) {
    makers_[std::move(fullName)] = std::move(maker);
}

std::shared_ptr<IModel> ModelCatalog::View(std::string_view fullName, std::shared_ptr<void> instance) const {
    const auto found = makers_.find(fullName);
    // A null instance stops here: a ModelView around it would be a non-null model that breaks at
    // its first call.
    if (found == makers_.end() || !instance) return nullptr;
    return found->second(std::move(instance));
}

bool ModelCatalog::Has(std::string_view fullName) const { return makers_.find(fullName) != makers_.end(); }

const Engine::RegisteredClass* ModelResolver::Find(std::string_view fullName, std::string_view user) const {
    // An exact name wins without a scan. Otherwise the whole registry is compared by last part,
    // and a second match cancels the first, so the answer does not depend on registration order.
    if (const Engine::RegisteredClass* exact = registry_.Find(fullName)) return exact;
    const std::string_view shortName = LastPart(fullName);
    const Engine::RegisteredClass* match = nullptr;
    for (const Engine::RegisteredClass& entry : registry_.All()) {
        if (LastPart(entry.fullName) != shortName) continue;
        if (match) {
            // Better no service than the wrong one.
            Debugger::LogWarning(std::string(user) + ": " + std::string(fullName) +
                                 " matches several registered classes by its last part; none is taken");
            return nullptr;
        }
        match = &entry;
    }
    if (match) {
        Debugger::LogWarning(std::string(user) + ": " + std::string(fullName) + " is registered as " +
                             match->fullName);
    }
    return match;
}

std::shared_ptr<void> ModelResolver::Instance(std::string_view fullName, std::string_view user) {
    const Engine::RegisteredClass* entry = Find(fullName, user);
    return entry ? InstanceOf(*entry, user) : NotBuilt(fullName, user);
}

std::shared_ptr<IModel> ModelResolver::Model(std::string_view fullName, std::string_view user) {
    const Engine::RegisteredClass* entry = Find(fullName, user);
    if (!entry) return NotBuilt(fullName, user);
    // Asks by the registered name, not the requested one, since Find may have matched a class in
    // another namespace and the catalog is keyed by the registered name. Asking before InstanceOf
    // also keeps an unlisted class from being created for nothing.
    if (!catalog_.Has(entry->fullName)) {
        Debugger::Log(std::string(user) + ": " + entry->fullName +
                      " does not follow the service life cycle; skipped");
        return nullptr;
    }
    return catalog_.View(entry->fullName, InstanceOf(*entry, user));
}

std::nullptr_t ModelResolver::NotBuilt(std::string_view fullName, std::string_view user) {
    Debugger::Log(std::string(user) + ": " + std::string(fullName) + " is not part of this build; skipped");
    return nullptr;
}

std::shared_ptr<void> ModelResolver::InstanceOf(const Engine::RegisteredClass& entry, std::string_view user) {
    const Engine::TypeId type = entry.cls.id;
    // An existing binding is left as it is; the entry's own description counts only for an unbound
    // type.
    if (!binder_.HasBinding(type)) {
        if (entry.existingInstance) {
            // The pointer shares an empty owner, so it never deletes the object; whoever owns the
            // existing instance must keep it alive while the pointer is in use.
            if (void* existing = entry.existingInstance())
                return std::shared_ptr<void>(std::shared_ptr<void>(), existing);
        } else if (entry.injectable && entry.cls.create) {
            binder_.Bind(
                type, {}, entry.cls,
                entry.injectable->single ? Engine::BindingKind::Single : Engine::BindingKind::NewPerRequest);
        }
    }
    std::shared_ptr<void> instance = binder_.GetInstance(type);
    if (!instance) Debugger::Log(std::string(user) + ": " + entry.fullName + " has no instance; skipped");
    return instance;
}

} // namespace Vek::Core
