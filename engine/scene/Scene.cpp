#include "engine/scene/Scene.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/Application.h"
#include "engine/scene/FixedStep.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInternals.h"
#include "engine/scene/SceneState.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace Vek::Engine {
namespace {

std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}

Scene*& ActiveScene() {
    static Scene* active = nullptr;
    return active;
}

std::size_t CountObjects(const GameObject* object) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < object->ChildCount(); ++i) count += CountObjects(object->Child(i));
    return count;
}

// Whether `a` comes before `b` (another object of the same scene) in a depth-first walk of
// the scene's roots: an object before its descendants, siblings in their order. Costs the
// two objects' depths and the siblings of the two branches where they part.
bool ComesFirstDepthFirst(const GameObject* a, const GameObject* b) {
    std::vector<const GameObject*> fromA, fromB; // the object, its parent, ..., its root
    for (const GameObject* g = a; g; g = g->Parent()) fromA.push_back(g);
    for (const GameObject* g = b; g; g = g->Parent()) fromB.push_back(g);
    auto ia = fromA.rbegin(), ib = fromB.rbegin();
    while (ia != fromA.rend() && ib != fromB.rend() && *ia == *ib) ++ia, ++ib;
    if (ia == fromA.rend()) return true; // a lies above b
    if (ib == fromB.rend()) return false;
    const GameObjectList& siblings = SceneInternals::Siblings(const_cast<GameObject*>(*ia));
    for (const auto& sibling : siblings) {
        if (sibling.get() == *ia) return true;
        if (sibling.get() == *ib) return false;
    }
    return false;
}

// The order in which Find takes objects of one name: the roots in their order, then the
// others depth first.
bool FoundBefore(const GameObject* a, const GameObject* b) {
    const bool aIsRoot = a->Parent() == nullptr, bIsRoot = b->Parent() == nullptr;
    if (aIsRoot != bIsRoot) return aIsRoot;
    return ComesFirstDepthFirst(a, b);
}

// Every awoken component of the active objects below `object`, parents first.
void CollectAwake(GameObject* object, std::vector<Ref<Component>>& out) {
    if (!object->ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) out.emplace_back(object->ComponentAt(i));
    for (std::size_t i = 0; i < object->ChildCount(); ++i) CollectAwake(object->Child(i), out);
}

// Runs `hook` on every component of `list`. The list's order is the order of enabling, not
// of memory, so the walk asks for the next components ahead of time: a large scene then
// costs per component what a small one does. One line of each: components start on a line
// (see Component's operator new), and the first one holds the table of hooks, the base and
// the first fields of the component's own class.
void RunHooks(const HookList& list, void (*hook)(Component*)) {
    constexpr std::size_t kAhead = 16;
    const std::size_t count = list.items.size(); // components listed meanwhile wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(list.items[i + kAhead]);
        if (Component* component = list.items[i]) hook(component);
    }
}

// Closes the holes left by removed components and renumbers the rest.
void Compact(HookList& list, int Component::*slot) {
    if (list.holes == 0) return;
    std::erase(list.items, nullptr);
    for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i]->*slot = static_cast<int>(i);
    list.holes = 0;
}

} // namespace

Scene::Scene() : state_(std::make_unique<State>()) {
    LiveScenes().push_back(this);
    ActiveScene() = this;
}

Scene::~Scene() {
    // OnDestroy hooks may make or destroy objects of their own; a few passes settle it.
    for (int pass = 0; pass < 8 && !state_->roots.empty(); ++pass) DestroyAllRoots();
    state_->roots.clear(); // whatever is still left goes without hooks, while the state is whole
    state_->routines.Clear();
    auto& scenes = LiveScenes();
    scenes.erase(std::remove(scenes.begin(), scenes.end(), this), scenes.end());
    if (ActiveScene() == this) ActiveScene() = scenes.empty() ? nullptr : scenes.back();
}

Scene* Scene::Active() { return ActiveScene(); }

void Scene::MakeActive() { ActiveScene() = this; }

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent && parent->GetScene() != this) {
        EngineLog::Write(LogType::Error, "CreateObject '" + name + "': the parent belongs to another scene");
        return nullptr;
    }
    auto object = SceneInternals::NewObject(std::move(name), this);
    GameObject* raw = object.get();
    raw->activeInHierarchy_ = !parent || parent->ActiveInHierarchy();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
        parent->LayoutChanged();
    } else {
        state_->roots.push_back(std::move(object));
    }
    return raw;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    roots.reserve(state_->roots.size());
    for (const auto& root : state_->roots) roots.push_back(root.get());
    return roots;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : state_->roots)
        if (root->Name() == name) return root.get();
    return nullptr;
}

GameObject* Scene::Find(std::string_view pathOrName) const {
    if (pathOrName.find('/') != std::string_view::npos) {
        while (!pathOrName.empty() && pathOrName.front() == '/') pathOrName.remove_prefix(1);
        const std::size_t slash = pathOrName.find('/');
        const std::string_view rootName = pathOrName.substr(0, slash);
        for (const auto& root : state_->roots) {
            if (root->Name() != rootName || !root->ActiveInHierarchy()) continue;
            GameObject* found =
                slash == std::string_view::npos ? root.get() : root->FindChild(pathOrName.substr(slash + 1));
            if (found && found->ActiveInHierarchy()) return found;
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (GameObject* object : state_->names.Named(pathOrName))
        if (object->ActiveInHierarchy() && (!found || FoundBefore(object, found))) found = object;
    return found;
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->GetScene() != this) return;
    if (object->Parent()) object->SetParent(nullptr, true);
    object->persistent_ = true;
}

bool Scene::IsPersistent(const GameObject* root) const { return root && root->persistent_; }

void Scene::UnloadSceneObjects() {
    for (GameObject* root : Roots())
        if (!root->persistent_) Object::Destroy(root);
}

void Scene::RunFrame() {
    State& state = *state_;
    if (state.phase != FramePhase::Idle) {
        EngineLog::Write(LogType::Error, "RunFrame called from inside a frame; ignored");
        return;
    }
    Time::BeginFrame();

    state.phase = FramePhase::Start;
    while (!state.pendingStarts.empty()) {
        auto batch = std::move(state.pendingStarts);
        state.pendingStarts.clear();
        for (const auto& ref : batch) {
            Component* component = ref.Get();
            if (!component) continue;
            component->startPending_ = false;
            if (component->started_ || !component->enabledCalled_ || component->IsDestroying()) continue;
            component->started_ = true;
            SceneInternals::Start(component);
            if (ref && component->enabledCalled_) SceneInternals::AddToUpdates(component);
        }
    }

    state.phase = FramePhase::Update;
    FixedSteps::Run(state.fixedStepCarry, Time::DeltaTime());
    RunHooks(state.updates, &SceneInternals::Update);
    state.phase = FramePhase::Routines;
    state.routines.RunRoutinesPhase();
    state.phase = FramePhase::LateUpdate;
    RunHooks(state.lateUpdates, &SceneInternals::LateUpdate);
    state.phase = FramePhase::EndOfFrame;
    state.routines.RunEndOfFramePhase();

    state.phase = FramePhase::Destroy;
    // Destruction may queue more (OnDestroy destroying others); a few passes settle it.
    for (int pass = 0; pass < 8; ++pass) {
        std::vector<Ref<Object>> due;
        std::vector<State::PendingDestroy> later;
        for (auto& entry : state.destroys) {
            if (!entry.timed || Time::GameTime() >= entry.dueGameTime - detail::kTimeTolerance)
                due.push_back(entry.object);
            else
                later.push_back(std::move(entry));
        }
        state.destroys = std::move(later);
        if (due.empty()) break;
        for (const auto& ref : due)
            if (Object* object = ref.Get()) SceneInternals::DestroyNow(object);
    }

    Compact(state.updates, &Component::updateSlot_);
    Compact(state.lateUpdates, &Component::lateUpdateSlot_);
    EngineLog::Flush();
    state.phase = FramePhase::Idle;
}

int Scene::RunFrames(VirtualClockSource& clock, int maxFrames, double frameSeconds) {
    int frames = 0;
    while (frames < maxFrames && !Application::IsQuitRequested()) {
        clock.Advance(frameSeconds);
        RunFrame();
        ++frames;
    }
    return frames;
}

int Scene::RunRealtime(int maxFrames) {
    using Clock = std::chrono::steady_clock;
    int frames = 0;
    auto deadline = Clock::now();
    while ((maxFrames <= 0 || frames < maxFrames) && !Application::IsQuitRequested()) {
        RunFrame();
        ++frames;
        const int rate = Application::TargetFrameRate();
        if (rate <= 0) continue;
        deadline += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        const auto now = Clock::now();
        if (deadline > now)
            std::this_thread::sleep_until(deadline);
        else
            deadline = now; // fell behind: do not try to catch up with a burst of frames
    }
    return frames;
}

void Scene::SendApplicationPause(bool paused) {
    Application::SetPausedState(paused);
    Time::SetPaused(paused);
    std::vector<Ref<Component>> components;
    for (GameObject* root : Roots()) CollectAwake(root, components);
    for (const auto& ref : components)
        if (Component* component = ref.Get()) SceneInternals::OnApplicationPause(component, paused);
}

void Scene::SendApplicationFocus(bool focused) {
    Application::SetFocusedState(focused);
    std::vector<Ref<Component>> components;
    for (GameObject* root : Roots()) CollectAwake(root, components);
    for (const auto& ref : components)
        if (Component* component = ref.Get()) SceneInternals::OnApplicationFocus(component, focused);
}

void Scene::Shutdown() {
    if (state_->shutDown) return;
    state_->shutDown = true;
    std::vector<Ref<Component>> components;
    for (GameObject* root : Roots()) CollectAwake(root, components);
    for (const auto& ref : components)
        if (Component* component = ref.Get()) SceneInternals::OnApplicationQuit(component);
    DestroyAllRoots();
    state_->destroys.clear();
}

void Scene::DestroyAllRoots() {
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : Roots()) roots.emplace_back(root);
    for (const auto& root : roots)
        if (GameObject* object = root.Get()) SceneInternals::DestroyNow(object);
}

FramePhase Scene::CurrentPhase() const { return state_->phase; }

std::size_t Scene::ObjectCount() const {
    std::size_t count = 0;
    for (const auto& root : state_->roots) count += CountObjects(root.get());
    return count;
}

std::size_t Scene::RoutineCount() const { return state_->routines.LiveCount(); }

// ---- shared with the other files of the library ----

Scene& SceneInternals::DefaultScene() {
    // Made only when game code creates objects before any scene exists; lives for the process.
    static Scene* scene = [] {
        EngineLog::Write(LogType::Warning, "No scene: objects go to a default scene");
        return new Scene();
    }();
    return *scene;
}

GameObjectList& SceneInternals::Siblings(GameObject* object) {
    return object->parent_ ? object->parent_->children_ : object->scene_->state_->roots;
}

void SceneInternals::AdoptAsRoot(Scene& scene, std::unique_ptr<GameObject> object) {
    object->parent_ = nullptr;
    scene.state_->roots.push_back(std::move(object));
}

void SceneInternals::CopyObjectState(const GameObject& from, GameObject& to) {
    to.activeSelf_ = from.activeSelf_;
    to.activeInHierarchy_ = false; // set by Place
    to.layer_ = from.layer_;
    to.localPosition_ = from.localPosition_;
    to.localScale_ = from.localScale_;
    to.localEuler_ = from.localEuler_;
    Detail::CountTransformChange();
}

void SceneInternals::AddUnattached(GameObject& object, std::unique_ptr<Component> component) {
    component->owner_ = &object;
    object.components_.push_back(std::move(component));
    object.LayoutChanged();
}

void SceneInternals::AddUnattachedChild(GameObject& object, std::unique_ptr<GameObject> child) {
    child->parent_ = &object;
    object.children_.push_back(std::move(child));
    object.LayoutChanged();
}

void SceneInternals::Place(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
        parent->LayoutChanged();
    } else {
        AdoptAsRoot(*raw->scene_, std::move(object));
    }
    UpdateHierarchyActive(raw, raw->activeSelf_ && (!parent || parent->activeInHierarchy_));
}

} // namespace Vek::Engine
