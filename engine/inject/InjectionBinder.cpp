/*
 * Resolves a type and name to an object, and builds objects whose own dependencies are resolved
 * the same way. Injector::Get looks first at the lent arguments, then asks GetInstance, which
 * returns a stored object or runs the binding's maker. Create hands its new object to InjectInto,
 * whose class hook gets a fresh Injector on the same binder, so one request can recurse through a
 * whole graph of objects.
 */
#include "engine/inject/InjectionBinder.h"

#include "engine/log/EngineLog.h"

#include <string>

namespace Vek::Engine {

std::shared_ptr<void> Injector::Get(TypeId type, std::string_view name, std::string_view typeNameForLog) {
    // Arguments carry no name, so a named request skips them and goes straight to the binder.
    if (name.empty()) {
        for (const InjectArgument& argument : arguments_) {
            // Aliasing an empty pointer gives a shared_ptr that owns nothing: holding it does not
            // keep the argument alive.
            if (argument.type == type)
                return std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<void*>(argument.value));
        }
    }
    std::shared_ptr<void> instance = binder_.GetInstance(type, name);
    if (!instance) {
        std::string line = "Injection: nothing bound for ";
        line += typeNameForLog;
        if (!name.empty()) line.append(" named ").append(name);
        EngineLog::Write(LogType::Error, line);
    }
    return instance;
}

void InjectionBinder::Bind(TypeId key, std::string_view name, const ClassInfo& implementation,
                           BindingKind kind) {
    // Captured by pointer below, so the ClassInfo must outlive the binding.
    const ClassInfo* cls = &implementation;
    Bind(key, name, kind, [cls](InjectionBinder& binder) { return binder.Create(*cls); });
}

void InjectionBinder::Bind(TypeId key, std::string_view name, BindingKind kind, Maker maker) {
    auto it = bindings_.find(KeyView{key, name});
    if (it == bindings_.end()) it = bindings_.emplace(BindingKey{key, std::string(name)}, Binding{}).first;
    // Replacing also drops a stored single instance: those who hold the old one keep it, while the
    // next request makes another.
    it->second = Binding{kind, std::move(maker), nullptr, false};
}

void InjectionBinder::BindValue(TypeId key, std::string_view name, std::shared_ptr<void> value) {
    Bind(key, name, BindingKind::Value, nullptr);
    // Bind has just put this entry in the map, so the lookup cannot miss.
    bindings_.find(KeyView{key, name})->second.instance = std::move(value);
}

void InjectionBinder::Unbind(TypeId key, std::string_view name) {
    auto it = bindings_.find(KeyView{key, name});
    if (it != bindings_.end()) bindings_.erase(it);
}

bool InjectionBinder::HasBinding(TypeId key, std::string_view name) const {
    return bindings_.find(KeyView{key, name}) != bindings_.end();
}

const BindingKind* InjectionBinder::KindOf(TypeId key, std::string_view name) const {
    auto it = bindings_.find(KeyView{key, name});
    return it == bindings_.end() ? nullptr : &it->second.kind;
}

std::shared_ptr<void> InjectionBinder::GetInstance(TypeId key, std::string_view name) {
    auto it = bindings_.find(KeyView{key, name});
    if (it == bindings_.end()) return nullptr;
    Binding& binding = it->second;
    switch (binding.kind) {
        case BindingKind::Value:
            return binding.instance;
        case BindingKind::NewPerRequest:
            return binding.maker(*this);
        case BindingKind::Single:
            break;
    }
    if (binding.instance) return binding.instance;
    if (binding.making) {
        // A single instance that needs itself while being made: refuse instead of recursing forever.
        EngineLog::Write(LogType::Error, "Injection: circular dependency while making a single instance");
        return nullptr;
    }
    binding.making = true;
    Maker maker = binding.maker; // the binding may be replaced while the instance is made
    // Looked up again afterwards (and on failure): making may rebind or unbind the key.
    auto settle = [&](std::shared_ptr<void> made) {
        auto now = bindings_.find(KeyView{key, name});
        // A rebind during making leaves the flag false, so the older object is not stored in the
        // new binding; the caller that asked for it still receives it.
        if (now != bindings_.end() && now->second.kind == BindingKind::Single && now->second.making) {
            now->second.making = false;
            now->second.instance = std::move(made);
        }
    };
    std::shared_ptr<void> instance;
    try {
        instance = maker(*this);
    } catch (...) {
        // Clears the flag and stores nothing, so a later request runs the maker again instead of
        // being refused as circular.
        settle(nullptr);
        throw;
    }
    // A null result ends the making too, and the next request tries again.
    settle(instance);
    return instance;
}

void InjectionBinder::InjectInto(void* object, const ClassInfo& cls,
                                 std::span<const InjectArgument> arguments) {
    if (!object || !cls.inject) return;
    Injector injector(*this, arguments);
    cls.inject(object, injector);
}

std::shared_ptr<void> InjectionBinder::Create(const ClassInfo& cls,
                                              std::span<const InjectArgument> arguments) {
    if (!cls.create) {
        std::string line = "Injection: cannot create ";
        line += cls.cppName ? cls.cppName() : std::string_view("an unnamed class");
        EngineLog::Write(LogType::Error, line);
        return nullptr;
    }
    std::shared_ptr<void> object = cls.create();
    InjectInto(object.get(), cls, arguments);
    return object;
}

} // namespace Vek::Engine
