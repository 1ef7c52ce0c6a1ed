#pragma once
// The asset subsystem's scene side: components that put the asset manager and the sound
// player on the scene root's frame, and the routine helpers for web requests.

#include "data/AssetManager.h"
#include "data/AudioClipManager.h"
#include "data/WWWex.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

#include <memory>

namespace Vek::Core {

class AssetManagerComponent final : public Engine::Component {
public:
    explicit AssetManagerComponent(AssetEnvironment environment)
        : manager(std::make_unique<AssetManager>(std::move(environment))) {}
    std::unique_ptr<AssetManager> manager;

protected:
    void Update() override { manager->Update(); }
};

class AudioClipManagerComponent final : public Engine::Component {
public:
    explicit AudioClipManagerComponent(AudioClipManager::Setup setup)
        : manager(std::make_unique<AudioClipManager>(std::move(setup))) {}
    std::unique_ptr<AudioClipManager> manager;

protected:
    void Start() override { manager->Start(); }
    // The voice messages' delayed ends; then what plays moves on by the frame's real time
    // (sound keeps its pace whatever the game's time scale).
    void Update() override {
        manager->Update();
        if (Engine::AudioSystem* system = manager->system())
            system->Update(Engine::Time::UnscaledDeltaTime());
    }
};

} // namespace Vek::Core

namespace Vek::Utils {

class BehaviourEx {
public:
    // Starts `routine` on `behaviour`; inside it, awaiting BehaviourEx::Wait(request) polls
    // the request at once and then once per frame until it is done. Keep the wait in a
    // named local (`auto wait = BehaviourEx::Wait(r); co_await wait;`): GCC 12 destroys a
    // temporary awaiter that holds a lambda twice when it is built inside the co_await.
    static Engine::RoutineHandle StartRoutineEx(Engine::Component& behaviour, Engine::Routine routine) {
        return behaviour.StartRoutine(std::move(routine));
    }
    static Engine::WaitUntil Wait(std::shared_ptr<IYield> request) {
        return Engine::WaitUntil([request = std::move(request)] { return request->isDone(); });
    }
};

} // namespace Vek::Utils
