#pragma once
// What game objects and components have in common: destruction and weak references.
//
// Destroy takes effect at the end of the current frame (children before parents), so code
// running in this frame may still touch the object. After that, raw pointers dangle;
// keep a Ref<T> to anything that may be destroyed while you hold it.

#include <memory>

namespace Vek::Engine {

class GameObject;
namespace detail {
struct ObjectColdPart;
}

class Object {
public:
    virtual ~Object();

    // Marks the object (a game object with its children, or one component) for destruction
    // at the end of the frame, or once `delaySeconds` of game time have passed.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // Destroys at once: OnDisable, OnDestroy, freed before returning. Not from inside the
    // object's own hooks; use Destroy there.
    static void DestroyImmediate(Object* object);
    // Copies a hierarchy: names, active flags, layers, transforms and every component that
    // supports cloning (see CloneableComponent). The copy goes under `parent`, or becomes a
    // root of the active scene.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

    // Destroy has been called (the object is still there until the end of the frame).
    bool IsDestroying() const { return destroying_; }

protected:
    Object();
    Object(const Object&); // a copy is a new object with its own life
    Object& operator=(const Object&) = delete;

private:
    template <class T>
    friend class Ref;
    friend class Component;
    friend class SceneInternals;
    // What the frame never touches (the life watched by Ref, a component's messages and
    // routines) lives apart, made on first use: the frame walks many components, and each
    // should cost it one cache line, holding its hook table, its flags and its class's first
    // fields.
    const std::shared_ptr<detail::ObjectColdPart>& ColdPart() const;
    detail::ObjectColdPart* ColdPartIfMade() const { return coldPart_.get(); }
    mutable std::shared_ptr<detail::ObjectColdPart> coldPart_;
    bool destroying_ : 1 = false;
    // Set by Component's constructors. The life cycle tells the two kinds apart by it: a
    // dynamic_cast would compare class names, and it asks for every object it marks. One
    // byte with the flag above, so that Component's own flags still fill this word.
    bool component_ : 1 = false;
};

// A weak reference: Get() answers nullptr once the object has been freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) { // NOLINT: implicit on purpose, like a pointer
        if (object) life_ = static_cast<const Object*>(object)->ColdPart();
    }
    T* Get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<detail::ObjectColdPart> life_; // expires when the object is freed
};

} // namespace Vek::Engine
