#pragma once
// A component: behaviour attached to a game object, driven by the frame.
//
// Life cycle of one component:
//   Awake        once, when its game object is (or first becomes) active in the hierarchy
//   OnEnable     each time it becomes enabled while its object is active (right after Awake too)
//   Start        once, before its first Update, in the frame after it was first enabled
//   Update       every frame while active and enabled
//   LateUpdate   every frame after all Updates
// A component added as its own type (AddComponent<T>, or a copy of one) that keeps the empty
// Update or LateUpdate is never visited for it: a frame costs only what it runs.
//   OnDisable    when disabled, deactivated, or before destruction
//   OnDestroy    once, when destroyed, if Awake ran
// An exception thrown from any hook is caught and logged; the frame goes on.
//
// The constructor runs before the component is attached: use Awake for anything that needs
// the game object.

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {

class GameObject;
class CloneMap;

class Component : public Object {
public:
    using MessageHandler = std::function<void(const std::any& argument)>;

    Component() { component_ = true; }
    ~Component() override;

    // Components come from a block arena (BlockArena.h) and start on a cache line: there
    // the frame finds the hook table, the flags and the first fields of the component's
    // own class in the one line it fetches ahead, and the components made together in
    // neighbouring lines.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* component, std::size_t size) noexcept;
    static void operator delete(void* component, std::size_t size, std::align_val_t alignment) noexcept;

    GameObject* GetGameObject() const { return owner_; }
    const std::string& Name() const; // the game object's name

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    inline bool IsActiveAndEnabled() const; // defined in GameObject.h
    bool HasStarted() const { return started_; }

    // The class name without namespaces ("BattleManager"); GameObject::GetComponent(name)
    // matches it, or the full name with "::" or "." between the parts.
    virtual std::string_view TypeName() const;
    std::string FullTypeName() const;

    // Same as GetGameObject()->GetComponent<T>() (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component. Refused (logged, empty handle) when the
    // game object is not active in the hierarchy or the component is being destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Receives GameObject::SendMessage / BroadcastMessage calls by this name. One handler
    // per name; registering again replaces it.
    void RegisterMessage(std::string name, MessageHandler handler);
    void UnregisterMessage(std::string_view name);
    bool HasMessage(std::string_view name) const;

    // Cloning support for Object::Instantiate; see CloneableComponent.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Called on the copy once the whole hierarchy has been copied: re-point references
    // into the original hierarchy at their copies.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

protected:
    // A copy keeps the enabled flag (and the frame hooks of its type) only; it is a fresh,
    // unattached component.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class SceneInternals;
    friend class GameObject;
    friend class Scene;
    enum FrameHook : std::uint8_t { kUpdateHook = 1, kLateUpdateHook = 2 };

    // The flags come first so that they fill the end of Object's last word: the base stays
    // within 48 bytes and a small component lies in one cache line (see Object::ColdPart).
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startPending_ = false;
    bool destroyed_ = false;                                  // OnDestroy ran
    std::uint8_t frameHooks_ = kUpdateHook | kLateUpdateHook; // the per-frame hooks to run
    GameObject* owner_ = nullptr;
    int updateSlot_ = -1;     // index in the scene's Update list, -1 when not listed
    int lateUpdateSlot_ = -1; // the same for LateUpdate
};

// Derive from CloneableComponent<MyComponent> (or <MyComponent, MyBase>) instead of the base
// to make MyComponent copyable by Object::Instantiate through its copy constructor.
template <class Derived, class Base = Component>
class CloneableComponent : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// Whether a component is of the class that a name gives: its short, full or dotted class
// name, as GameObject::GetComponent(name) matches it.
bool ComponentTypeNameMatches(const Component& component, std::string_view name);

// Original -> copy, for the objects of one Instantiate call.
class CloneMap {
public:
    // The copy of `original` when it lies in the copied hierarchy, else `original` itself.
    template <class T>
    T* Map(T* original) const {
        return static_cast<T*>(MapObject(original));
    }
    Object* MapObject(Object* original) const;

private:
    friend class SceneInternals;
    std::vector<std::pair<const Object*, Object*>> pairs_;
};

} // namespace Vek::Engine
