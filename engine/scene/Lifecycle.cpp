// The life cycle of components: attach, activation, enabling, destruction.

#include "engine/log/EngineLog.h"
#include "engine/scene/DestroyMarks.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/SceneInternals.h"
#include "engine/scene/SceneState.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Vek::Engine {
namespace {

// Components of `object` as raw pointers, for walks that run no hooks.
std::vector<Component*> ComponentsOf(const GameObject* object) {
    std::vector<Component*> list;
    list.reserve(object->ComponentCount());
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) list.push_back(object->ComponentAt(i));
    return list;
}

// The same as weak references, for walks that run hooks: a hook may add, destroy or move
// anything, so each entry is checked before use.
std::vector<Ref<Component>> ComponentRefsOf(const GameObject* object) {
    std::vector<Ref<Component>> list;
    list.reserve(object->ComponentCount());
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) list.emplace_back(object->ComponentAt(i));
    return list;
}

std::vector<Ref<GameObject>> ChildRefsOf(const GameObject* object) {
    std::vector<Ref<GameObject>> list;
    list.reserve(object->ChildCount());
    for (std::size_t i = 0; i < object->ChildCount(); ++i) list.emplace_back(object->Child(i));
    return list;
}

} // namespace

void SceneInternals::LogHookFailure(const Component* component, std::string_view hookName,
                                    std::string_view what) {
    std::string where =
        component->GetGameObject() ? component->GetGameObject()->Path() : std::string("(detached)");
    EngineLog::Write(LogType::Exception, "Exception in " + std::string(component->TypeName()) + "." +
                                             std::string(hookName) + " on '" + where +
                                             "': " + std::string(what));
}

SceneInternals::HookWalk::HookWalk(Scene& scene) : state_(StateOf(scene)) { ++state_.hookWalks; }

namespace {

// Freeing runs no hooks, but the list of what is kept is taken whole, as a destructor may
// still end in a walk of its own.
void FreeReleased(std::vector<std::unique_ptr<Object>>& released) { const auto taken = std::move(released); }

} // namespace

// Inline up to the free: most walks end with nothing kept for them.
SceneInternals::HookWalk::~HookWalk() {
    if (--state_.hookWalks == 0 && !state_.released.empty()) FreeReleased(state_.released);
}

void SceneInternals::Release(std::unique_ptr<Component> component, Scene& scene) {
    auto& state = StateOf(scene);
    if (state.hookWalks == 0) return; // freed here
    // From here on it looks freed to all but the walks that hold it: weak references expire,
    // a routine running right now no longer reaches back, and its owner is gone.
    if (const detail::ObjectColdPart* record = component->ColdPartIfMade())
        for (const auto& routine : record->routines) routine->owner = nullptr;
    component->coldPart_.reset();
    component->owner_ = nullptr;
    state.released.push_back(std::move(component));
}

void SceneInternals::Release(std::unique_ptr<GameObject> object) {
    auto& state = StateOf(*object->scene_);
    if (state.hookWalks == 0) return; // freed here
    object->coldPart_.reset();
    object->released_ = true;
    object->parent_ = nullptr;
    state.names.Remove(object.get()); // Find no longer sees it
    state.released.push_back(std::move(object));
}

void SceneInternals::OnAttached(Component* component) {
    GameObject* owner = component->owner_;
    if (!owner->ActiveInHierarchy()) return; // Awake waits for the first activation
    const HookWalk walk(SceneOf(owner));
    component->awoken_ = true;
    Awake(component);
    if (component->owner_ == owner && component->enabled_ && !component->IsDestroying() &&
        owner->ActiveInHierarchy() && !component->enabledCalled_)
        CallOnEnable(component);
}

void SceneInternals::CallOnEnable(Component* component) {
    component->enabledCalled_ = true;
    const HookWalk walk(SceneOf(component->owner_));
    Guard(component, "OnEnable", [component] { component->OnEnable(); });
    if (!component->owner_ || !component->enabledCalled_) return;
    if (component->started_)
        AddToUpdates(component);
    else if (!component->startPending_) // a component enabled again before its Start
        ScheduleStart(component);
}

void SceneInternals::CallOnDisable(Component* component) {
    component->enabledCalled_ = false;
    RemoveFromUpdates(component);
    Guard(component, "OnDisable", [component] { component->OnDisable(); });
}

void SceneInternals::UpdateHierarchyActive(GameObject* object, bool active) {
    if (object->activeInHierarchy_ == active) return;
    object->activeInHierarchy_ = active;
    // What is inactive places nothing: the content of the object and of its parents changed.
    object->LayoutChanged();
    // The lists are walked as they are. A hook may add to them (what it adds has had its
    // hooks, or needs none, when the walk comes to it), or take out of them: then the walk
    // goes through the list again from the start, where what it has visited needs nothing
    // more, so each hook still runs once and in list order.
    const HookWalk walk(SceneOf(object));
    const auto& components = object->components_;
    for (std::size_t i = 0; i < components.size();) {
        Component* component = components[i].get();
        if (active) {
            if (!component->awoken_) {
                component->awoken_ = true;
                Awake(component);
            }
            if (component->owner_ == object && component->enabled_ && !component->enabledCalled_ &&
                !component->IsDestroying() && object->activeInHierarchy_)
                CallOnEnable(component);
        } else {
            if (component->enabledCalled_) CallOnDisable(component);
            if (component->owner_ == object) StopAllRoutines(component);
        }
        if (object->released_) return;
        i = i < components.size() && components[i].get() == component ? i + 1 : 0;
    }
    // A hook above may have flipped the object back; follow what it is now. A child inactive
    // in itself stays inactive whatever its parent is: only the active ones are walked, so a
    // long list that shows a few of its rows costs those rows.
    for (std::size_t i = 0; i < object->ActiveChildren().size();) {
        GameObject* child = object->ActiveChildren()[i];
        UpdateHierarchyActive(child, object->activeInHierarchy_ && child->activeSelf_);
        if (object->released_) return;
        const auto listed = object->ActiveChildren();
        i = i < listed.size() && listed[i] == child ? i + 1 : 0;
    }
}

void SceneInternals::ScheduleStart(Component* component) {
    if (component->startPending_) return;
    component->startPending_ = true;
    SceneInternals::StateOf(SceneOf(component->owner_)).pendingStarts.emplace_back(component);
}

namespace {

void AddTo(HookList& list, int& slot, Component* component) {
    if (slot >= 0) return;
    slot = static_cast<int>(list.items.size());
    list.items.push_back(component);
}

void RemoveFrom(HookList& list, int& slot) {
    if (slot < 0) return;
    list.items[static_cast<std::size_t>(slot)] = nullptr;
    ++list.holes;
    slot = -1;
}

} // namespace

void SceneInternals::AddToUpdates(Component* component) {
    if (component->IsDestroying()) return;
    auto& state = SceneInternals::StateOf(SceneOf(component->owner_));
    if ((component->frameHooks_ & (Component::kUpdateHook | kUpdateOff)) == Component::kUpdateHook)
        AddTo(state.updates, component->updateSlot_, component);
    if (component->frameHooks_ & Component::kLateUpdateHook)
        AddTo(state.lateUpdates, component->lateUpdateSlot_, component);
}

void SceneInternals::SetUpdating(Component* component, bool updating) {
    std::uint8_t& hooks = component->frameHooks_;
    if (!(hooks & Component::kUpdateHook) || ((hooks & kUpdateOff) == 0) == updating) return;
    hooks ^= kUpdateOff;
    // Listed only while enabled and started (AddToUpdates lists it then, as the flag says).
    if (!component->owner_ || !component->enabledCalled_ || !component->started_ || component->IsDestroying())
        return;
    auto& state = StateOf(SceneOf(component->owner_));
    if (updating)
        AddTo(state.updates, component->updateSlot_, component);
    else
        RemoveFrom(state.updates, component->updateSlot_);
}

void SetUpdating(Component& component, bool updating) { SceneInternals::SetUpdating(&component, updating); }

void SceneInternals::RemoveFromUpdates(Component* component) {
    if (!component->owner_) return;
    auto& state = SceneInternals::StateOf(SceneOf(component->owner_));
    RemoveFrom(state.updates, component->updateSlot_);
    RemoveFrom(state.lateUpdates, component->lateUpdateSlot_);
}

void SceneInternals::MarkDestroying(Object* object) {
    Detail::CountDestroyMark();
    if (auto* component = AsComponent(object)) {
        component->destroying_ = true;
        RemoveFromUpdates(component);
        StopAllRoutines(component);
        return;
    }
    auto* gameObject = static_cast<GameObject*>(object);
    gameObject->destroying_ = true;
    for (Component* component : ComponentsOf(gameObject)) MarkDestroying(component);
    for (GameObject* child : gameObject->Children()) MarkDestroying(child);
}

void SceneInternals::QueueDestroy(Object* object, float delaySeconds) {
    Scene* scene = nullptr;
    if (auto* component = AsComponent(object)) {
        if (!component->owner_) return;
        scene = component->owner_->scene_;
    } else {
        scene = static_cast<GameObject*>(object)->scene_;
    }
    auto& state = SceneInternals::StateOf(*scene);
    if (delaySeconds > 0.0f) {
        state.destroys.push_back({Ref<Object>(object), Time::GameTime() + delaySeconds, true});
        return;
    }
    MarkDestroying(object);
    state.destroys.push_back({Ref<Object>(object), 0.0, false});
}

void SceneInternals::DestroyNow(Object* object) {
    if (auto* component = AsComponent(object)) {
        MarkDestroying(component);
        if (component->enabledCalled_) CallOnDisable(component);
        StopAllRoutines(component);
        if (component->awoken_ && !component->destroyed_) {
            component->destroyed_ = true;
            OnDestroy(component);
        }
        GameObject* owner = component->owner_;
        if (!owner) return;
        auto& list = owner->components_;
        const auto it = std::find_if(list.begin(), list.end(),
                                     [component](const auto& c) { return c.get() == component; });
        if (it == list.end()) return;
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
        owner->LayoutChanged();
        Release(std::move(doomed), SceneOf(owner));
        return;
    }

    auto* gameObject = static_cast<GameObject*>(object);
    MarkDestroying(gameObject);
    Ref<GameObject> alive(gameObject);
    // Children go first: their OnDestroy may still use the parent.
    for (const auto& child : ChildRefsOf(gameObject)) {
        if (GameObject* g = child.Get()) DestroyNow(g);
        if (!alive) return;
    }
    for (const auto& component : ComponentRefsOf(gameObject)) {
        if (Component* c = component.Get()) DestroyNow(c);
        if (!alive) return;
    }
    auto& siblings = Siblings(gameObject);
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [gameObject](const auto& g) { return g.get() == gameObject; });
    if (it == siblings.end()) return;
    if (GameObject* parent = gameObject->Parent()) parent->ChildLeavesLayout(gameObject);
    Release(siblings.take(it));
}

} // namespace Vek::Engine
