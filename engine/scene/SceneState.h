#pragma once
// Internal to the scene library: what a scene keeps between and during frames.

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneInternals.h"

#include <memory>
#include <vector>

namespace Vek::Engine {

struct Scene::State {
    struct PendingDestroy {
        Ref<Object> object;
        double dueGameTime = 0.0;
        bool timed = false;
    };

    std::vector<std::unique_ptr<GameObject>> roots;
    // Active, enabled, started components; holes (nullptr) are compacted after the frame.
    std::vector<Component*> updates;
    std::size_t updateHoles = 0;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<std::shared_ptr<detail::RoutineState>> routines;
    std::vector<PendingDestroy> destroys;
    FramePhase phase = FramePhase::Idle;
    bool shutDown = false;
};

} // namespace Vek::Engine
