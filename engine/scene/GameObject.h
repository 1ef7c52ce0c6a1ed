#pragma once
// A node of the scene: a name, an active flag, a place in the hierarchy, a float transform
// and the components that give it behaviour. Game objects are made with Create (or
// Object::Instantiate) and owned by their parent, or by their scene when they are roots.

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/GameObjectList.h"
#include "engine/scene/LayoutChanges.h"
#include "engine/scene/Object.h"
#include "engine/scene/TransformChanges.h"
#include "engine/scene/Vector.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vek::Engine {

class Scene;

class GameObject final : public Object {
public:
    // A new active object under `parent`, or a new root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // An active object of the active scene: "Root/Panel/Button" walks from a root (a leading
    // '/' is allowed); a bare name is searched for in the whole hierarchy, roots first, then
    // depth first. A bare name costs what the scene's objects of that name cost.
    static GameObject* Find(std::string_view pathOrName);

    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    // Names from the root down, joined by '/'.
    std::string Path() const;
    Scene* GetScene() const { return scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Hierarchy.
    GameObject* Parent() const { return parent_; }
    // nullptr makes it a root. The local transform is kept unless `keepWorldPosition`, which
    // keeps the world position and scale instead (the rotation stays local).
    // Refused (logged) when `parent` lies inside this object or belongs to another scene.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const;
    std::vector<GameObject*> Children() const;
    // The children active in themselves, in child order: what a walk of the shown hierarchy
    // visits, at the cost of those children however many inactive ones lie between them.
    // Changing the children, or their active flags, leaves the view dangling.
    std::span<GameObject* const> ActiveChildren() const { return children_.Active(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);                  // clamped; -1 or beyond the end means last
    bool IsChildOf(const GameObject* ancestor) const; // true for itself too
    // Relative path below this object ("Panel/Button"), inactive objects included. A single
    // name that no child bears names the one object below that bears it, however deep (a
    // window template's part that stands in a group of the template); when several bear it
    // none is taken. A path that finds nothing says so in the log, once for each object's
    // path and the path looked up.
    GameObject* FindChild(std::string_view path) const;

    // Transform: local values relative to the parent, world values through the parents.
    // Rotation is Euler angles in degrees, applied Z, then X, then Y.
    // Setting the value an object already has changes nothing: a layout that places its rows
    // again where they are leaves what was measured of them standing.
    // The setters are inlined always (see SetTransformPart).
    Vector3 LocalPosition() const { return localPosition_; }
    [[gnu::always_inline]] void SetLocalPosition(Vector3 position) {
        SetTransformPart(localPosition_, position);
    }
    Vector3 LocalScale() const { return localScale_; }
    [[gnu::always_inline]] void SetLocalScale(Vector3 scale) { SetTransformPart(localScale_, scale); }
    Vector3 LocalEulerAngles() const { return localEuler_; }
    [[gnu::always_inline]] void SetLocalEulerAngles(Vector3 degrees) {
        SetTransformPart(localEuler_, degrees);
    }
    // Inline for a root, whose world values are its local ones.
    Vector3 Position() const {
        return parent_ ? parent_->TransformPointTo(localPosition_, nullptr) : localPosition_;
    }
    [[gnu::always_inline]] void SetPosition(Vector3 world) {
        if (!parent_) return SetTransformPart(localPosition_, world);
        SetPositionBelowParent(world);
    }
    // World rotation: the parents' rotations and this one's composed, as Euler angles in
    // degrees (each within -180 to 180 once composed through a parent).
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 world);
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    // The point in the space of `ancestor`, one of this object's parents (the world when it
    // is none of them): the walk stops there instead of going to the world and back.
    Vector3 TransformPointTo(Vector3 local, const GameObject* ancestor) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Layout stamps (see LayoutChanges.h): something at or below this object that places its
    // widgets changed. An object's own transform places it in its parent, so moving it
    // stamps the parent and names it there; its own widgets' sizes, children and components
    // stamp itself. Each object stamped on the way up is named in its parent, so a parent
    // knows which of its children changed since its measure.
    void LayoutChanged() {
        layoutWhole_ = true;
        StampLayoutUpwards();
    }
    // The epoch of the latest such change.
    std::uint64_t LayoutChangedAt() const { return layoutChangedAt_; }
    // A box in some object's space (any: false when it is empty).
    struct LayoutBox {
        bool any = false;
        float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;
    };
    // A box the widget layer measured at and below this object, in its own space, and the
    // epoch it opened for the measure: the box holds while LayoutChangedAt() stays below it.
    // Beside each edge, how many of the parts it was made of (the own widgets' box, each
    // child's box carried into this space) reach it with that very value.
    struct MeasuredBounds : LayoutBox {
        std::uint64_t epoch = 0; // 0: never measured
        bool counted = false;    // false: the counts are not known, a change measures all again
        std::uint32_t atMinX = 0, atMinY = 0, atMaxX = 0, atMaxY = 0;
    };
    MeasuredBounds& Measured() const { return measured_; }
    // What this object added to its parent's kept box: its own box carried into the parent's
    // space.
    LayoutBox& Placed() const { return placed_; }
    // Since the kept box: the children whose place or content changed, in no order, and
    // whether anything else changed (its own widgets or components, a child came or left).
    std::span<GameObject* const> LayoutChangedChildren() const { return layoutChangedChildren_; }
    bool LayoutChangedWhole() const { return layoutWhole_; }
    // The measure took in every change named so far.
    void LayoutChangesTaken() const;

    // Components. Adding to an active object runs Awake and OnEnable before returning.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // By TypeName() or full name ("BattleManager", "Vek::Module::Battle::BattleManager",
    // "Vek.Module.Battle.BattleManager").
    Component* GetComponent(std::string_view typeName) const;
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // The component of the descendant at `path` (as FindChild reads it), or null when
    // either is missing.
    template <class T>
    T* GetComponentAt(std::string_view path) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t index) const { return components_[index].get(); }

    // Named messages: calls the handler registered under `method` on every component of this
    // object (SendMessage), of this object and its descendants (BroadcastMessage) or of this
    // object and its ancestors, nearest first (SendMessageUpwards).
    // Inactive objects receive nothing; disabled components do. Returns the receiver count.
    int SendMessage(std::string_view method, const std::any& argument = {});
    int BroadcastMessage(std::string_view method, const std::any& argument = {});
    int SendMessageUpwards(std::string_view method, const std::any& argument = {});

private:
    friend class SceneInternals;
    friend class Scene;
    friend class NameIndex;
    friend class GameObjectList;
    GameObject(std::string name, Scene* scene);
    Component* Attach(std::unique_ptr<Component> component);
    template <class T>
    static constexpr std::uint8_t FrameHooksOf();
    void SetPositionBelowParent(Vector3 world);
    // Visits the components of this object, then of its children in order, depth first;
    // stops when `visit` says false, and says whether it went through.
    template <class Visit>
    bool VisitComponentsBelow(bool includeInactive, Visit& visit) const;
    // The one object of the name below this one, else null, said once.
    GameObject* FindNamedBelow(std::string_view name) const;
    // Compared bit for bit: a zero of the other sign can land a measure on other bits.
    // Inline up to the parent's stamps, which most moves of a root never reach; always, as
    // the compiler's choice came and went with the size of the code around its callers.
    [[gnu::always_inline]] void SetTransformPart(Vector3& part, Vector3 value) {
        if (SameBits(part, value)) return;
        part = value;
        Detail::CountTransformChange();
        if (parent_) StampMoveInParent();
    }
    void StampMoveInParent();
    void StampLayoutUpwards() {
        for (GameObject* object = this; object && object->layoutChangedAt_ != Detail::layoutEpoch;
             object = object->parent_) {
            object->layoutChangedAt_ = Detail::layoutEpoch;
            if (object->parent_) object->parent_->ListLayoutChange(object);
        }
    }
    void ListLayoutChange(GameObject* child) {
        if (child->layoutListed_) return;
        child->layoutListed_ = true;
        layoutChangedChildren_.push_back(child);
    }
    // A child leaves: it is no longer named here, and the kept box may have held its part.
    void ChildLeavesLayout(GameObject* child);

    std::string name_;
    std::size_t nameSlot_ = 0; // place in the scene's list of objects of this name
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    GameObjectList children_;
    std::uint64_t siblingKey_ = 0; // order among the siblings (see GameObjectList); 0: in no list
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int layer_ = 0;
    bool persistent_ = false; // survives Scene::UnloadSceneObjects (roots only)
    bool released_ = false;   // destroyed during a hook walk, freed when the walk ends
    Vector3 localPosition_ = Vector3::Zero();
    Vector3 localScale_ = Vector3::One();
    Vector3 localEuler_ = Vector3::Zero();
    std::uint64_t layoutChangedAt_ = Detail::layoutEpoch;
    // Caches: measuring leaves the object as it was.
    mutable MeasuredBounds measured_;
    mutable LayoutBox placed_;
    mutable std::vector<GameObject*> layoutChangedChildren_;
    mutable bool layoutWhole_ = true;   // a new object was never measured
    mutable bool layoutListed_ = false; // named in the parent's layoutChangedChildren_
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->frameHooks_ = FrameHooksOf<T>();
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

// Name lookup finds Component's own empty hook (a protected member, reachable here as a
// friend of Component) only when no class between T and Component declares that hook.
template <class T>
constexpr std::uint8_t GameObject::FrameHooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
        hooks |= Component::kUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
        hooks |= Component::kLateUpdateHook;
    return hooks;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_)
        if (auto* match = CastComponent<T>(component.get())) return match;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentAt(std::string_view path) const {
    GameObject* child = FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* match = CastComponent<T>(component.get())) found.push_back(match);
    return found;
}

template <class Visit>
bool GameObject::VisitComponentsBelow(bool includeInactive, Visit& visit) const {
    for (const auto& component : components_)
        if (!visit(component.get())) return false;
    if (includeInactive) {
        for (const auto& child : children_)
            if (!child->VisitComponentsBelow(true, visit)) return false;
        return true;
    }
    for (const GameObject* child : ActiveChildren())
        if (child->activeInHierarchy_ && !child->VisitComponentsBelow(false, visit)) return false;
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto visit = [&found](Component* component) {
        found = CastComponent<T>(component);
        return found == nullptr;
    };
    if (includeInactive || activeInHierarchy_) VisitComponentsBelow(includeInactive, visit);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    auto visit = [&found](Component* component) {
        if (auto* match = CastComponent<T>(component)) found.push_back(match);
        return true;
    };
    if (includeInactive || activeInHierarchy_) VisitComponentsBelow(includeInactive, visit);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_)
        if (T* match = object->GetComponent<T>()) return match;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

inline bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

} // namespace Vek::Engine
