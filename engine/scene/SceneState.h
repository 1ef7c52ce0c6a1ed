#pragma once
// Internal to the scene library: what a scene keeps between and during frames.

#include "engine/scene/GameObject.h"
#include "engine/scene/NameIndex.h"
#include "engine/scene/Object.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneInternals.h"

#include <memory>
#include <vector>

namespace Vek::Engine {

// The components whose hook of one kind runs each frame, in the order they were enabled. A
// removed one leaves a hole (nullptr) until the frame ends, so a walk's indexes stay valid.
struct HookList {
    std::vector<Component*> items;
    std::size_t holes = 0;
};

struct Scene::State {
    struct PendingDestroy {
        Ref<Object> object;
        double dueGameTime = 0.0;
        bool timed = false;
    };

    // Declared before the roots: objects leave it as they go, the last ones with the state.
    NameIndex names;
    GameObjectList roots;
    // Active, enabled, started components that have the hook.
    HookList updates;
    HookList lateUpdates;
    std::vector<Ref<Component>> pendingStarts;
    RoutineScheduler routines;
    std::vector<PendingDestroy> destroys;
    // Game time not yet stepped by the fixed-step components (less than one step).
    double fixedStepCarry = 0.0;
    FramePhase phase = FramePhase::Idle;
    bool shutDown = false;
    // Hook walks under way, and what DestroyImmediate took out meanwhile (see HookWalk).
    int hookWalks = 0;
    std::vector<std::unique_ptr<Object>> released;
};

} // namespace Vek::Engine
