#pragma once
// Classes by their full name ("Vek.Module.Battle.BattleManager"): how the binding
// description, which names classes as text, reaches them. Each library fills the
// registry from one explicit table function (RegisterInjectables), called by the
// program at start, so nothing depends on static initialisers the linker may drop.

#include "engine/inject/ClassInfo.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vek::Engine {

// The marker of an injectable class: bound as one instance (single) or as a new
// instance per request, and whether start-up creates it eagerly (autogen).
struct InjectableInfo {
    bool single = false;
    bool autogen = false;
};

struct RegisteredClass {
    std::string fullName;
    ClassInfo cls;
    std::optional<InjectableInfo> injectable;
    // For classes whose one instance exists already (scene components that store
    // themselves when made): that instance, or null while there is none.
    std::function<void*()> existingInstance;
};

class TypeRegistry {
public:
    template <class T>
    RegisteredClass& Add(std::string fullName, std::optional<InjectableInfo> injectable = std::nullopt) {
        return Add(std::move(fullName), ClassInfo::Of<T>(), injectable);
    }
    // A class whose single instance is owned elsewhere; `instance` answers it (or null).
    template <class T>
    RegisteredClass& AddExisting(std::string fullName, T* (*instance)(),
                                 std::optional<InjectableInfo> injectable = std::nullopt) {
        RegisteredClass& entry = Add<T>(std::move(fullName), injectable);
        entry.existingInstance = [instance]() -> void* { return instance(); };
        return entry;
    }
    // Registering a name again replaces its entry (with a warning).
    RegisteredClass& Add(std::string fullName, const ClassInfo& cls,
                         std::optional<InjectableInfo> injectable);

    const RegisteredClass* Find(std::string_view fullName) const;
    const RegisteredClass* FindType(TypeId type) const;
    // In registration order.
    const std::deque<RegisteredClass>& All() const { return entries_; }

private:
    std::deque<RegisteredClass> entries_;
    std::map<std::string, std::size_t, std::less<>> byName_;
    std::map<TypeId, std::size_t> byType_;
};

} // namespace Vek::Engine
