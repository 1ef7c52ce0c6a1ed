#pragma once
// Internal to the scene library: the life-cycle machinery that GameObject, Component,
// Object, Routine and Scene share. Not for use outside engine/scene.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

#include <any>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {

namespace detail {
// Waits resolve to within this much, so that 60 steps of 1/60 s make one second.
inline constexpr double kTimeTolerance = 1e-6;

// What a routine's chain needs between its waits, and no more: the frame resumes most
// routines from a wait for the next frame, reading and writing these fields alone, so a state
// and its shared count fill one line (the block starts on one, see RoutineAllocator) and the
// states of many routines lie in as few lines as there are routines. What a wait needs beyond
// its kind (when it is due, the start order) travels with the routine's entry in the
// scheduler's lists instead.
struct RoutineState {
    std::coroutine_handle<Routine::promise_type> top; // owned; nested frames belong to it
    std::coroutine_handle<> current;                  // where the chain resumes
    Scene* scene = nullptr;
    WaitKind waitKind = WaitKind::NextFrame;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    Component* owner = nullptr;
    std::unique_ptr<WaitSpec> condition; // for Until, While and Routine
};

// An object's cold part (see Object::ColdPart). Ref watches its life; a game object
// uses only that.
struct ObjectColdPart {
    struct MessageEntry {
        std::string name;
        Component::MessageHandler handler;
    };
    std::vector<MessageEntry> messages;
    std::vector<std::shared_ptr<RoutineState>> routines;
};
} // namespace detail

class SceneInternals {
public:
    // Life cycle.
    static void OnAttached(Component* component);
    static void UpdateHierarchyActive(GameObject* object, bool active);
    static void CallOnEnable(Component* component);
    static void CallOnDisable(Component* component);
    static void MarkDestroying(Object* object);
    static void DestroyNow(Object* object);
    static void QueueDestroy(Object* object, float delaySeconds);
    // The component that `object` is, or null when it is a game object (the only other kind).
    static Component* AsComponent(Object* object) {
        return object->component_ ? static_cast<Component*>(object) : nullptr;
    }

    // Held while the life cycle runs hooks over objects it reaches through plain pointers
    // (the activation walk, enabling, attaching). A hook may destroy anything, the walk's own
    // object included; while a walk is held, DestroyImmediate still runs the hooks and takes
    // the object out of the hierarchy at once, but its memory is kept until the outermost
    // walk ends, so the walk can look at what it holds after each hook instead of keeping a
    // weak reference to every object it passes.
    class HookWalk {
    public:
        explicit HookWalk(Scene& scene);
        ~HookWalk();
        HookWalk(const HookWalk&) = delete;
        HookWalk& operator=(const HookWalk&) = delete;

    private:
        Scene::State& state_;
    };
    // Frees what DestroyNow took out of the hierarchy, or keeps it until the walks end.
    static void Release(std::unique_ptr<Component> component, Scene& scene);
    static void Release(std::unique_ptr<GameObject> object);

    // Runs `hook` on `component`, logging anything it throws as `hookName`.
    template <class F>
    static void Guard(Component* component, std::string_view hookName, F&& hook);
    static void LogHookFailure(const Component* component, std::string_view hookName, std::string_view what);

    // Hooks are protected members of Component; the scene reaches them through these.
    static void Awake(Component* c) {
        Guard(c, "Awake", [c] { c->Awake(); });
    }
    static void Start(Component* c) {
        Guard(c, "Start", [c] { c->Start(); });
    }
    static void Update(Component* c) {
        Guard(c, "Update", [c] { c->Update(); });
    }
    static void LateUpdate(Component* c) {
        Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
    }
    static void OnDestroy(Component* c) {
        Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    static void OnApplicationPause(Component* c, bool v) {
        Guard(c, "OnApplicationPause", [c, v] { c->OnApplicationPause(v); });
    }
    static void OnApplicationFocus(Component* c, bool v) {
        Guard(c, "OnApplicationFocus", [c, v] { c->OnApplicationFocus(v); });
    }
    static void OnApplicationQuit(Component* c) {
        Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }

    static void InvokeMessage(Component* component, std::string_view name, const std::any& argument) {
        const detail::ObjectColdPart* record = component->ColdPartIfMade();
        if (!record) return;
        for (const auto& entry : record->messages) {
            if (entry.name != name) continue;
            const Component::MessageHandler handler = entry.handler; // it may unregister itself
            handler(argument);
            return;
        }
    }

    // A flag of Component::frameHooks_ beside its hooks: the component's Update is switched
    // off (see FrameHooks.h), and AddToUpdates leaves it off the list.
    static constexpr std::uint8_t kUpdateOff = 4;
    // Another: the component has started a routine at some time. Stopping all routines of a
    // component without it needs no look at its cold part, which most components have (a
    // weak reference made it) and which would cost a walk that hides many of them a cache
    // miss for each.
    static constexpr std::uint8_t kHadRoutines = 8;
    static void SetUpdating(Component* component, bool updating);

    // Update list and pending starts of the scene.
    static void ScheduleStart(Component* component);
    static void AddToUpdates(Component* component);
    static void RemoveFromUpdates(Component* component);

    // Routines.
    static std::shared_ptr<detail::RoutineState> StartRoutine(
        Component* owner, std::coroutine_handle<Routine::promise_type> top);
    static void StopRoutine(const std::shared_ptr<detail::RoutineState>& state);
    static void StopAllRoutines(Component* component);
    static std::vector<std::shared_ptr<detail::RoutineState>>& RoutinesOf(Component* c) {
        return c->ColdPart()->routines;
    }
    static void Resume(const std::shared_ptr<detail::RoutineState>& state);
    static void Park(detail::RoutineState& state, detail::WaitSpec wait, std::coroutine_handle<> resumePoint);

    // Scene access.
    static Scene::State& StateOf(Scene& scene) { return *scene.state_; }
    static Scene& SceneOf(const GameObject* object) { return *object->scene_; }
    static Scene& DefaultScene();
    static GameObjectList& Siblings(GameObject* object);
    static void AdoptAsRoot(Scene& scene, std::unique_ptr<GameObject> object);
    static void AddClonePair(CloneMap& map, const Object* original, Object* copy) {
        map.pairs_.emplace_back(original, copy);
    }
    static void CopyObjectState(const GameObject& from, GameObject& to);
    static void AddUnattached(GameObject& object, std::unique_ptr<Component> component);
    static void AddUnattachedChild(GameObject& object, std::unique_ptr<GameObject> child);
    // Puts a detached tree under `parent` (or among the roots) and runs its activation.
    static void Place(std::unique_ptr<GameObject> object, GameObject* parent);
    static std::unique_ptr<GameObject> NewObject(std::string name, Scene* scene) {
        return std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    }
};

template <class F>
void SceneInternals::Guard(Component* component, std::string_view hookName, F&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        LogHookFailure(component, hookName, e.what());
    } catch (...) {
        LogHookFailure(component, hookName, "unknown exception");
    }
}

} // namespace Vek::Engine
