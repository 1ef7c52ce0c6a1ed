/*
 * Keeps the registered classes in one deque and finds them through two maps, by name and by
 * TypeId, that hold indices into it, so a repeated name reuses its slot.
 */
#include "engine/inject/TypeRegistry.h"

#include "engine/log/EngineLog.h"

namespace Vek::Engine {

RegisteredClass& TypeRegistry::Add(std::string fullName, const ClassInfo& cls,
                                   std::optional<InjectableInfo> injectable) {
    if (auto it = byName_.find(fullName); it != byName_.end()) {
        EngineLog::Write(LogType::Warning,
                         "TypeRegistry: " + fullName + " registered again; the later entry wins");
        RegisteredClass& entry = entries_[it->second];
        entry = RegisteredClass{std::move(fullName), cls, injectable, {}};
        byType_[cls.id] = it->second;
        return entry;
    }
    const std::size_t index = entries_.size();
    // The map copies the name here, before the push_back below moves it away.
    byName_.emplace(fullName, index);
    byType_.emplace(cls.id, index);
    entries_.push_back(RegisteredClass{std::move(fullName), cls, injectable, {}});
    // A deque that grows at its end leaves references to its elements valid, so callers may keep
    // this one across later Add calls.
    return entries_.back();
}

const RegisteredClass* TypeRegistry::Find(std::string_view fullName) const {
    auto it = byName_.find(fullName);
    return it == byName_.end() ? nullptr : &entries_[it->second];
}

const RegisteredClass* TypeRegistry::FindType(TypeId type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : &entries_[it->second];
}

} // namespace Vek::Engine
