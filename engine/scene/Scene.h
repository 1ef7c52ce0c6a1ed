#pragma once
// A scene holds the root game objects and drives frames over them.
//
// One frame, in this fixed order:
//   1. Time::BeginFrame
//   2. Start of every component enabled since the last frame
//   3. the fixed steps the frame's game time covers (see FixedStep.h), then Update of
//      every active, enabled, started component
//   4. routines whose wait is over
//   5. LateUpdate
//   6. routines waiting for the end of the frame
//   7. deferred destruction (children before parents)
//
// The scene made last is the active one; GameObject::Create and GameObject::Find use it.
// Destroying a scene destroys everything in it (OnDisable, OnDestroy).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {

class GameObject;
class VirtualClockSource;

enum class FramePhase { Idle, Start, Update, Routines, LateUpdate, EndOfFrame, Destroy };

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Active();
    void MakeActive();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    std::vector<GameObject*> Roots() const;
    GameObject* FindRoot(std::string_view name) const;
    // See GameObject::Find.
    GameObject* Find(std::string_view pathOrName) const;

    // Persistent roots survive UnloadSceneObjects (the scene change of the game).
    // A child is promoted to root first.
    void DontDestroyOnLoad(GameObject* object);
    bool IsPersistent(const GameObject* root) const;
    // Destroys every non-persistent root at the end of the frame.
    void UnloadSceneObjects();

    // One frame with the current clock source.
    void RunFrame();
    // Headless driving: advances `clock` by `frameSeconds` before each frame, until
    // `maxFrames` have run or Application::Quit was requested. Returns the frames run.
    int RunFrames(VirtualClockSource& clock, int maxFrames, double frameSeconds = 1.0 / 60.0);
    // Real-time driving, paced to Application::TargetFrameRate, until `maxFrames` frames
    // (<= 0: no limit) or a quit request. Returns the frames run.
    int RunRealtime(int maxFrames = 0);

    // Application notifications to every component of the active objects.
    void SendApplicationPause(bool paused); // also pauses game time
    void SendApplicationFocus(bool focused);
    // OnApplicationQuit to every component, then destroys everything.
    void Shutdown();

    FramePhase CurrentPhase() const;
    std::size_t ObjectCount() const;  // game objects in the scene, all depths
    std::size_t RoutineCount() const; // running routines

private:
    friend class SceneInternals;
    struct State;
    void DestroyAllRoots();
    std::unique_ptr<State> state_;
};

} // namespace Vek::Engine
