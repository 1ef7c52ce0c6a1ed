#pragma once
// What the injection framework needs to know about a class, as plain function
// pointers, so that classes named only by text (the binding description) can be
// created, injected, executed as commands or attached as mediators.
//
// C++ has no reflection, so a class states its needs by members the framework looks for:
//   void Inject(Vek::Engine::Injector&)   fetch collaborators (called on every injection)
//   void PostConstruct()                  set-up once the collaborators are in place
//   void Execute()                        commands: the work done when their signal fires
//   void OnRegister() / void OnRemove()   mediators: their view was registered / removed
// Each is optional.

#include "engine/inject/TypeId.h"

#include <memory>

namespace Vek::Engine {

class Injector;
class SignalBase;

template <class T>
concept Injects = requires(T& t, Injector& in) {
    t.Inject(in);
};
template <class T>
concept HasPostConstruct = requires(T& t) {
    t.PostConstruct();
};
template <class T>
concept Executable = requires(T& t) {
    t.Execute();
};
template <class T>
concept HasOnRegister = requires(T& t) {
    t.OnRegister();
};
template <class T>
concept HasOnRemove = requires(T& t) {
    t.OnRemove();
};

struct ClassInfo {
    TypeId id = nullptr;
    std::string_view (*cppName)() = nullptr;
    std::shared_ptr<void> (*create)() = nullptr; // none for abstract or non-default-constructible classes
    void (*inject)(void*, Injector&) = nullptr;  // Inject, then PostConstruct
    void (*execute)(void*) = nullptr;            // commands only
    void (*onRegister)(void*) = nullptr;
    void (*onRemove)(void*) = nullptr;
    SignalBase* (*asSignal)(void*) = nullptr; // signals only

    template <class T>
    static const ClassInfo& Of();
};

template <class T>
const ClassInfo& ClassInfo::Of() {
    static const ClassInfo info = [] {
        ClassInfo c;
        c.id = TypeIdOf<T>();
        c.cppName = &TypeNameOf<T>;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            c.create = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
        }
        c.inject = [](void* object, [[maybe_unused]] Injector& in) {
            [[maybe_unused]] T& t = *static_cast<T*>(object);
            if constexpr (Injects<T>) t.Inject(in);
            if constexpr (HasPostConstruct<T>) t.PostConstruct();
        };
        if constexpr (Executable<T>) c.execute = [](void* object) { static_cast<T*>(object)->Execute(); };
        if constexpr (HasOnRegister<T>)
            c.onRegister = [](void* object) { static_cast<T*>(object)->OnRegister(); };
        if constexpr (HasOnRemove<T>) c.onRemove = [](void* object) { static_cast<T*>(object)->OnRemove(); };
        if constexpr (std::is_base_of_v<SignalBase, T>) {
            c.asSignal = [](void* object) -> SignalBase* { return static_cast<T*>(object); };
        }
        return c;
    }();
    return info;
}

} // namespace Vek::Engine
