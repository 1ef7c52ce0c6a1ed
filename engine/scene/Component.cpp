/*
 * Implements what a component does for itself: naming its class, obtaining its memory, switching
 * on and off, owning routines and answering messages, plus the pointer lookup used in cloning.
 * Enabling and routines are checked here against the owner's state and then handed to
 * SceneInternals, which runs the hooks and coroutines. Messages and the routine list sit in a
 * separate cold record, which readers must expect to be absent.
 */
#include "engine/scene/Component.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/BlockArena.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInternals.h"

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <typeindex>

namespace Vek::Engine {
namespace {

struct TypeNames {
    std::string full;   // "Vek::Module::Battle::BattleManager"
    std::string dotted; // "Vek.Module.Battle.BattleManager"
    std::string shortName;
};

// Each class is demangled once, under the lock. The reference stays good after the lock is
// released because map nodes do not move and no entry is erased or changed later; TypeName relies
// on this when it returns a view.
const TypeNames& NamesOf(const std::type_info& type) {
    static std::mutex mutex;
    static std::map<std::type_index, TypeNames> cache;
    std::lock_guard lock(mutex);
    auto [it, inserted] = cache.try_emplace(std::type_index(type));
    if (inserted) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        TypeNames& names = it->second;
        // If demangling fails, the raw type name serves as the full name.
        names.full = status == 0 && demangled ? demangled : type.name();
        std::free(demangled);
        // The short name is the last part outside any template arguments.
        const std::size_t bracket = names.full.find('<');
        // Searching back from the bracket skips separators inside template arguments: in
        // "A::Box<B::C>" it finds the one at index 1, giving "Box<B::C>". Without a bracket the
        // search covers the whole name.
        const std::size_t lastColon = names.full.rfind("::", bracket);
        names.shortName = lastColon == std::string::npos ? names.full : names.full.substr(lastColon + 2);
        names.dotted.reserve(names.full.size());
        for (std::size_t i = 0; i < names.full.size(); ++i) {
            const bool separator = names.full.compare(i, 2, "::") == 0;
            names.dotted.push_back(separator ? '.' : names.full[i]);
            if (separator) ++i;
        }
    }
    return it->second;
}

} // namespace

// Only the listed members are copied; the rest take their initialisers, so the copy has no owner,
// has not awoken and is in no update list. The routine bit is cleared because the copy starts
// without routines.
Component::Component(const Component& other)
    : Object(other),
      enabled_(other.enabled_),
      frameHooks_(static_cast<std::uint8_t>(other.frameHooks_ & ~SceneInternals::kHadRoutines)) {
    component_ = true;
}

// The base's flags share Object's last word; the frame counts on a small component fitting
// one cache line.
static_assert(sizeof(Component) <= 48, "Component's frame-hot part outgrew its budget");

void* Component::operator new(std::size_t size) {
    return detail::AllocateComponentBlock(size, std::align_val_t{alignof(Component)});
}

void* Component::operator new(std::size_t size, std::align_val_t alignment) {
    return detail::AllocateComponentBlock(size, alignment);
}

// The destructor is virtual, so size is that of the whole object, as operator new received it. The
// two must agree, since size decides between arena and heap and selects the block list.
void Component::operator delete(void* component, std::size_t size) noexcept {
    detail::FreeComponentBlock(component, size, std::align_val_t{alignof(Component)});
}

void Component::operator delete(void* component, std::size_t size, std::align_val_t alignment) noexcept {
    detail::FreeComponentBlock(component, size, alignment);
}

// The update lists hold this component by slot, so it has to leave them before its memory goes.
// The derived parts are already destroyed here, so a virtual hook called now would reach only the
// base version.
Component::~Component() {
    SceneInternals::RemoveFromUpdates(this);
    SceneInternals::StopAllRoutines(this);
    // A routine that is running right now ends at its next wait; it must not reach back here.
    if (const detail::ObjectColdPart* record = ColdPartIfMade())
        for (const auto& state : record->routines) state->owner = nullptr;
}

const std::string& Component::Name() const {
    static const std::string none;
    return owner_ ? owner_->Name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before any hook runs, so a hook sees the new value and setting it again from there
    // returns at once.
    enabled_ = enabled;
    // On an inactive, unawoken or dying component only the flag changes. Below, enabledCalled_
    // keeps the hooks paired: OnDisable is not sent unless an OnEnable is outstanding.
    if (!owner_ || !owner_->ActiveInHierarchy() || !awoken_ || IsDestroying()) return;
    if (enabled && !enabledCalled_)
        SceneInternals::CallOnEnable(this);
    else if (!enabled && enabledCalled_)
        SceneInternals::CallOnDisable(this);
}

std::string_view Component::TypeName() const { return NamesOf(typeid(*this)).shortName; }

std::string Component::FullTypeName() const { return NamesOf(typeid(*this)).full; }

bool ComponentTypeNameMatches(const Component& component, std::string_view name) {
    const TypeNames& names = NamesOf(typeid(component));
    // TypeName is virtual, so an override changes the short name matched here, while the full and
    // dotted names always come from the real class.
    return component.TypeName() == name || names.full == name || names.dotted == name;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner_ || !owner_->ActiveInHierarchy() || IsDestroying()) {
        EngineLog::Write(LogType::Warning, "Routine not started: " + std::string(TypeName()) + " on '" +
                                               (owner_ ? owner_->Path() : std::string("(detached)")) +
                                               "' is not on an active object");
        return {};
    }
    // Empties the parameter first, so that it no longer refers to the coroutine when it goes out
    // of scope.
    auto top = std::exchange(routine.handle_, {});
    return RoutineHandle(SceneInternals::StartRoutine(this, top));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    // Ignores an empty handle, another component's routine, and a state whose owner has been
    // cleared.
    if (!routine.state_ || routine.state_->owner != this) return;
    SceneInternals::StopRoutine(routine.state_);
}

void Component::StopAllRoutines() { SceneInternals::StopAllRoutines(this); }

void Component::RegisterMessage(std::string name, MessageHandler handler) {
    // Creates the cold record if needed; the lookups below use ColdPartIfMade, since without a
    // record no message was registered.
    auto& messages = ColdPart()->messages;
    for (auto& entry : messages) {
        if (entry.name == name) {
            entry.handler = std::move(handler);
            return;
        }
    }
    messages.push_back({std::move(name), std::move(handler)});
}

void Component::UnregisterMessage(std::string_view name) {
    if (detail::ObjectColdPart* record = ColdPartIfMade())
        std::erase_if(record->messages, [name](const auto& entry) { return entry.name == name; });
}

bool Component::HasMessage(std::string_view name) const {
    const detail::ObjectColdPart* record = ColdPartIfMade();
    return record && std::any_of(record->messages.begin(), record->messages.end(),
                                 [name](const auto& e) { return e.name == name; });
}

// An object with no pair comes back unchanged, so a copy keeps sharing whatever lies outside the
// cloned hierarchy. The scan is linear in the number of pairs.
Object* CloneMap::MapObject(Object* original) const {
    for (const auto& [from, to] : pairs_)
        if (from == original) return to;
    return original;
}

} // namespace Vek::Engine
