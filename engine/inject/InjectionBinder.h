#pragma once
// Bindings from a type (optionally under a name) to how its instance is obtained:
// a new instance per request, one single instance created on first request, or a
// given value. Binding the same type and name again replaces the earlier binding.

#include "engine/inject/ClassInfo.h"
#include "engine/inject/Injector.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Vek::Engine {

enum class BindingKind { NewPerRequest, Single, Value };

class InjectionBinder {
public:
    // Makes a fully injected instance, already converted to the bound type.
    using Maker = std::function<std::shared_ptr<void>(InjectionBinder&)>;

    template <class Key, class Impl = Key>
    void BindNew(std::string_view name = {}) {
        Bind(TypeIdOf<Key>(), name, BindingKind::NewPerRequest, MakerFor<Key, Impl>());
    }
    template <class Key, class Impl = Key>
    void BindSingle(std::string_view name = {}) {
        Bind(TypeIdOf<Key>(), name, BindingKind::Single, MakerFor<Key, Impl>());
    }
    // The binder shares ownership of the value.
    template <class Key>
    void BindValue(std::shared_ptr<Key> value, std::string_view name = {}) {
        BindValue(TypeIdOf<Key>(), name, std::static_pointer_cast<void>(std::move(value)));
    }
    // An object owned elsewhere (a scene component); it must outlive the binding.
    template <class Key>
    void BindValue(Key& existing, std::string_view name = {}) {
        BindValue(TypeIdOf<Key>(), name, std::shared_ptr<void>(std::shared_ptr<void>(), &existing));
    }
    template <class Key>
    void Unbind(std::string_view name = {}) {
        Unbind(TypeIdOf<Key>(), name);
    }
    template <class Key>
    std::shared_ptr<Key> GetInstance(std::string_view name = {}) {
        return std::static_pointer_cast<Key>(GetInstance(TypeIdOf<Key>(), name));
    }
    // The single instance of a class nothing needs to bind ahead (signals, shared
    // records): bound on first use, then the same instance for everyone.
    template <class Key>
    std::shared_ptr<Key> GetOrBindSingle() {
        if (!HasBinding(TypeIdOf<Key>())) BindSingle<Key>();
        return GetInstance<Key>();
    }
    template <class T>
    void InjectInto(T& object) {
        InjectInto(&object, ClassInfo::Of<T>());
    }

    // Type-erased forms, for classes known only by their registry entry.
    void Bind(TypeId key, std::string_view name, const ClassInfo& implementation, BindingKind kind);
    void Bind(TypeId key, std::string_view name, BindingKind kind, Maker maker);
    void BindValue(TypeId key, std::string_view name, std::shared_ptr<void> value);
    void Unbind(TypeId key, std::string_view name = {});
    bool HasBinding(TypeId key, std::string_view name = {}) const;
    const BindingKind* KindOf(TypeId key, std::string_view name = {}) const;
    // Null when nothing is bound (or a single instance is asked for while it is being made).
    std::shared_ptr<void> GetInstance(TypeId key, std::string_view name = {});
    // Runs the object's injection and then its post-construction set-up.
    void InjectInto(void* object, const ClassInfo& cls, std::span<const InjectArgument> arguments = {});
    // A new, injected object of the class (not bound); null when the class cannot be made.
    std::shared_ptr<void> Create(const ClassInfo& cls, std::span<const InjectArgument> arguments = {});

private:
    struct Binding {
        BindingKind kind;
        Maker maker;
        std::shared_ptr<void> instance;
        bool making = false;
    };
    struct BindingKey {
        TypeId type;
        std::string name;
    };
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            if (a.type != b.type) return std::less<TypeId>{}(a.type, b.type);
            return std::string_view(a.name) < std::string_view(b.name);
        }
    };
    struct KeyView {
        TypeId type;
        std::string_view name;
    };

    template <class Key, class Impl>
    static Maker MakerFor() {
        static_assert(std::is_base_of_v<Key, Impl> || std::is_same_v<Key, Impl>);
        return [](InjectionBinder& binder) -> std::shared_ptr<void> {
            auto object = std::make_shared<Impl>();
            binder.InjectInto(object.get(), ClassInfo::Of<Impl>());
            return std::static_pointer_cast<void>(std::static_pointer_cast<Key>(object));
        };
    }

    std::map<BindingKey, Binding, KeyLess> bindings_;
};

} // namespace Vek::Engine
