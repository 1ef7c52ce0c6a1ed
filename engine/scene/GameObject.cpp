#include "engine/scene/GameObject.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/SceneInternals.h"
#include "engine/scene/SceneState.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <numbers>
#include <set>
#include <string>

namespace Vek::Engine {
namespace {

// A lookup that finds nothing is said once for each object's path and the path looked up:
// the cells of a list share their paths, and a view looks its parts up at every refresh.
// `what` is made only the first time.
template <class What>
void SayMissingOnce(const std::string& where, std::string_view path, What what) {
    static std::mutex guard;
    static std::set<std::string, std::less<>> said;
    const std::lock_guard lock(guard);
    if (said.insert(where + "|" + std::string(path)).second) EngineLog::Write(LogType::Warning, what());
}

// Splits "a/b/c" into its parts, skipping empty ones (a leading or doubled '/').
std::vector<std::string_view> PathParts(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Rotation of Euler angles (degrees), Z then X then Y.
struct Rotation {
    float m[3][3];

    // The rotations of the angles asked for last are kept: the same few turned objects are
    // asked over and over (a turned parent of every piece standing on it, in each step, on
    // either side of a battle), and the sines and cosines cost more than the rest of a
    // point's trip through its parents. They are worked out of line: a walk through the
    // parents that asks this keeps its point in registers, with no call on its way to spill
    // them for.
    static const Rotation& FromEuler(Vector3 degrees);
    static Rotation Compute(Vector3 degrees) {
        constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;
        const float cx = std::cos(degrees.x * toRadians), sx = std::sin(degrees.x * toRadians);
        const float cy = std::cos(degrees.y * toRadians), sy = std::sin(degrees.y * toRadians);
        const float cz = std::cos(degrees.z * toRadians), sz = std::sin(degrees.z * toRadians);
        // Ry * Rx * Rz
        return {{{cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
                 {cx * sz, cx * cz, -sx},
                 {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx}}};
    }
    Vector3 Apply(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Vector3 ApplyInverse(Vector3 v) const { // rotations are orthonormal: the inverse is the transpose
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
    }
};

struct LastRotations {
    struct Kept {
        bool known = false;
        Vector3 degrees;
        Rotation rotation{};
    };
    static constexpr std::size_t kKept = 2;
    Kept kept[kKept];
    std::size_t next = 0; // the one the next new angles replace
};
thread_local constinit LastRotations lastRotations;

[[gnu::noinline]] const Rotation& LearnRotation(Vector3 degrees) {
    LastRotations::Kept& slot = lastRotations.kept[lastRotations.next];
    lastRotations.next = (lastRotations.next + 1) % LastRotations::kKept;
    slot.rotation = Rotation::Compute(degrees);
    slot.degrees = degrees;
    slot.known = true;
    return slot.rotation;
}

inline const Rotation& Rotation::FromEuler(Vector3 degrees) {
    for (const LastRotations::Kept& kept : lastRotations.kept)
        if (kept.known && SameBits(degrees, kept.degrees)) return kept.rotation;
    return LearnRotation(degrees);
}

// Each angle == 0.0f (a zero of either sign; a NaN is not one), told by the bits below the
// sign at once instead of by three compares.
bool IsZeroRotation(Vector3 e) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(e.x) | std::bit_cast<std::uint32_t>(e.y) |
                               std::bit_cast<std::uint32_t>(e.z);
    return (bits & 0x7fffffffu) == 0;
}

// a * b, or with `transposeA` the inverse of a times b.
Rotation Compose(const Rotation& a, const Rotation& b, bool transposeA = false) {
    Rotation r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r.m[i][j] += (transposeA ? a.m[k][i] : a.m[i][k]) * b.m[k][j];
    return r;
}

// The angles of Rotation::Compute that give r (Ry * Rx * Rz); at x = +-90 degrees, where Y
// and Z turn about one axis, all of the turn goes to Y.
Vector3 EulerOf(const Rotation& r) {
    constexpr float toDegrees = 180.0f / std::numbers::pi_v<float>;
    // The cosine of x from the row it scales keeps x exact near +-90, where asin is not.
    const float cx = std::hypot(r.m[1][0], r.m[1][1]);
    const float x = std::atan2(-r.m[1][2], cx) * toDegrees;
    if (cx < 1e-5f) return {x, std::atan2(-r.m[2][0], r.m[0][0]) * toDegrees, 0.0f};
    return {x, std::atan2(r.m[0][2], r.m[2][2]) * toDegrees, std::atan2(r.m[1][0], r.m[1][1]) * toDegrees};
}

// The world rotation of an object: its parents' rotations and its own, composed.
Rotation WorldRotation(const GameObject* object) {
    Rotation world{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (const GameObject* g = object; g; g = g->Parent())
        world = Compose(Rotation::Compute(g->LocalEulerAngles()), world);
    return world;
}

float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

} // namespace

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    SceneInternals::StateOf(*scene_).names.Add(this);
}

GameObject::~GameObject() { SceneInternals::StateOf(*scene_).names.Remove(this); }

void GameObject::SetName(std::string name) {
    if (name == name_) return;
    NameIndex& names = SceneInternals::StateOf(*scene_).names;
    names.Remove(this);
    name_ = std::move(name);
    names.Add(this);
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    if (parent) return parent->scene_->CreateObject(std::move(name), parent);
    Scene* scene = Scene::Active();
    if (!scene) scene = &SceneInternals::DefaultScene();
    return scene->CreateObject(std::move(name), nullptr);
}

GameObject* GameObject::Find(std::string_view pathOrName) {
    Scene* scene = Scene::Active();
    return scene ? scene->Find(pathOrName) : nullptr;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // An object taken out of the hierarchy (destroyed while a hook walk holds it) is in no list.
    if (siblingKey_ != 0) SceneInternals::Siblings(this).ActiveSelfChanged(this);
    SceneInternals::UpdateHierarchyActive(this, active && (!parent_ || parent_->activeInHierarchy_));
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    if (parent && (parent->IsChildOf(this) || parent->scene_ != scene_)) {
        EngineLog::Write(LogType::Error,
                         "Cannot move '" + Path() + "' under '" + parent->Path() +
                             (parent->scene_ != scene_ ? "': another scene" : "': it lies inside it"));
        return;
    }
    const Vector3 world = keepWorldPosition ? Position() : Vector3::Zero();
    const Vector3 worldScale = keepWorldPosition ? LossyScale() : Vector3::One();
    auto& from = SceneInternals::Siblings(this);
    const auto it = std::find_if(from.begin(), from.end(), [this](const auto& g) { return g.get() == this; });
    std::unique_ptr<GameObject> self = from.take(it);
    if (parent_) parent_->ChildLeavesLayout(this);
    // Its part went with the old parent; the new one measures it afresh.
    placed_ = {};
    parent_ = parent;
    Detail::CountTransformChange();
    if (parent) parent->LayoutChanged();
    persistent_ = false;
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        SceneInternals::AdoptAsRoot(*scene_, std::move(self));
    if (keepWorldPosition) {
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
        SetPosition(world);
    }
    SceneInternals::UpdateHierarchyActive(this, activeSelf_ && (!parent || parent->activeInHierarchy_));
}

GameObject* GameObject::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) list.push_back(child.get());
    return list;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = SceneInternals::Siblings(const_cast<GameObject*>(this));
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = SceneInternals::Siblings(this);
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& g) { return g.get() == this; });
    std::unique_ptr<GameObject> self = siblings.take(it);
    const std::size_t at =
        index < 0 ? siblings.size() : std::min(static_cast<std::size_t>(index), siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const auto parts = PathParts(path);
    if (parts.empty()) return nullptr;
    const GameObject* at = this;
    for (std::string_view part : parts) {
        const auto it = std::find_if(at->children_.begin(), at->children_.end(),
                                     [part](const auto& child) { return child->name_ == part; });
        if (it == at->children_.end()) {
            if (parts.size() == 1) return FindNamedBelow(part);
            SayMissingOnce(Path(), path,
                           [&] { return "No object \"" + std::string(path) + "\" below " + Path(); });
            return nullptr;
        }
        at = it->get();
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindNamedBelow(std::string_view name) const {
    GameObject* found = nullptr;
    int count = 0;
    for (GameObject* named : SceneInternals::StateOf(*scene_).names.Named(name))
        if (named != this && named->IsChildOf(this) && ++count == 1) found = named;
    if (count == 1) return found;
    SayMissingOnce(Path(), name, [&] {
        return count == 0 ? "No object \"" + std::string(name) + "\" below " + Path()
                          : "\"" + std::string(name) + "\" names " + std::to_string(count) +
                                " objects below " + Path() + ": the lookup takes none";
    });
    return nullptr;
}

Vector3 GameObject::TransformPoint(Vector3 local) const { return TransformPointTo(local, nullptr); }

Vector3 GameObject::TransformPointTo(Vector3 local, const GameObject* ancestor) const {
    Vector3 p = local;
    for (const GameObject* g = this; g && g != ancestor; g = g->parent_) {
        p = {p.x * g->localScale_.x, p.y * g->localScale_.y, p.z * g->localScale_.z};
        if (!IsZeroRotation(g->localEuler_)) p = Rotation::FromEuler(g->localEuler_).Apply(p);
        p = p + g->localPosition_;
    }
    return p;
}

Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = p - localPosition_;
    if (!IsZeroRotation(localEuler_)) p = Rotation::FromEuler(localEuler_).ApplyInverse(p);
    return {SafeDivide(p.x, localScale_.x), SafeDivide(p.y, localScale_.y), SafeDivide(p.z, localScale_.z)};
}

void GameObject::SetPositionBelowParent(Vector3 world) {
    SetTransformPart(localPosition_, parent_->InverseTransformPoint(world));
}

Vector3 GameObject::EulerAngles() const { return parent_ ? EulerOf(WorldRotation(this)) : localEuler_; }

void GameObject::SetEulerAngles(Vector3 world) {
    if (!parent_) return SetLocalEulerAngles(world);
    SetLocalEulerAngles(EulerOf(Compose(WorldRotation(parent_), Rotation::Compute(world), true)));
}

Vector3 GameObject::LossyScale() const {
    Vector3 s = localScale_;
    for (const GameObject* g = parent_; g; g = g->parent_)
        s = {s.x * g->localScale_.x, s.y * g->localScale_.y, s.z * g->localScale_.z};
    return s;
}

void GameObject::StampMoveInParent() {
    parent_->ListLayoutChange(this);
    parent_->StampLayoutUpwards();
}

void GameObject::LayoutChangesTaken() const {
    for (GameObject* child : layoutChangedChildren_) child->layoutListed_ = false;
    layoutChangedChildren_.clear();
    layoutWhole_ = false;
}

void GameObject::ChildLeavesLayout(GameObject* child) {
    if (child->layoutListed_) {
        child->layoutListed_ = false;
        // Named last, as a row is just before it goes.
        const auto named = std::find(layoutChangedChildren_.rbegin(), layoutChangedChildren_.rend(), child);
        *named = layoutChangedChildren_.back();
        layoutChangedChildren_.pop_back();
    }
    LayoutChanged();
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    LayoutChanged();
    SceneInternals::OnAttached(raw);
    return raw;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& component : components_)
        if (ComponentTypeNameMatches(*component, typeName)) return component.get();
    return nullptr;
}

namespace {

int Deliver(GameObject* object, std::string_view method, const std::any& argument) {
    int receivers = 0;
    std::vector<Ref<Component>> components;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        components.emplace_back(object->ComponentAt(i));
    for (const auto& ref : components) {
        Component* component = ref.Get();
        if (!component || !component->HasMessage(method) || component->IsDestroying()) continue;
        ++receivers;
        SceneInternals::Guard(component, method,
                              [&] { SceneInternals::InvokeMessage(component, method, argument); });
    }
    return receivers;
}

int DeliverDown(GameObject* object, std::string_view method, const std::any& argument) {
    if (!object->ActiveInHierarchy()) return 0;
    Ref<GameObject> alive(object);
    int receivers = Deliver(object, method, argument);
    if (!alive) return receivers;
    std::vector<Ref<GameObject>> children;
    for (GameObject* child : object->Children()) children.emplace_back(child);
    for (const auto& child : children)
        if (GameObject* g = child.Get()) receivers += DeliverDown(g, method, argument);
    return receivers;
}

} // namespace

int GameObject::SendMessage(std::string_view method, const std::any& argument) {
    return activeInHierarchy_ ? Deliver(this, method, argument) : 0;
}

int GameObject::BroadcastMessage(std::string_view method, const std::any& argument) {
    return DeliverDown(this, method, argument);
}

int GameObject::SendMessageUpwards(std::string_view method, const std::any& argument) {
    if (!activeInHierarchy_) return 0;
    // A receiver may destroy an object of the chain: the chain is taken first.
    std::vector<Ref<GameObject>> chain;
    for (GameObject* object = this; object; object = object->Parent()) chain.emplace_back(object);
    int receivers = 0;
    for (const auto& link : chain)
        if (GameObject* object = link.Get(); object && object->activeInHierarchy_)
            receivers += Deliver(object, method, argument);
    return receivers;
}

} // namespace Vek::Engine
