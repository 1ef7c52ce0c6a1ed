#pragma once
// Delayed calls on the main thread: SetTimeOut runs an action once after a delay
// of game time (scaled, stopped while paused) and returns an id that ClearTimeOut
// cancels. A call always fires on a later frame, even with no delay. A failing
// action is logged; it stops neither the other calls nor the frame.

#include <any>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/Object.h"

namespace Vek::Engine {
class Routine;
class RoutineHandle;
} // namespace Vek::Engine

namespace Vek::Core {

class CallMB;

class CallUtil {
public:
    using Action = std::function<void(const std::vector<std::any>& args)>;

    // Made on first use.
    static CallUtil& Instance();

    int SetTimeOut(Action action, float delaySeconds, std::vector<std::any> args);
    int SetTimeOut(std::function<void()> action, float delaySeconds);
    // An id that is not pending is ignored.
    void ClearTimeOut(int id);
    // Runs a routine for code without a component of its own.
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine);

    // The component doing the work: on the "MainRoot" object, or on an object of its
    // own when there is none. Made again if its object has been destroyed.
    CallMB& callMB();

private:
    CallUtil() = default;

    static std::mutex padlock;
    Engine::Ref<CallMB> callMB_;
};

} // namespace Vek::Core
