#pragma once
// Spring movement: the object approaches a target position, fast at first and slower
// as it nears, then snaps onto it, disables itself and reports the end.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <functional>

namespace Vek::Engine {

class SpringPosition : public CloneableComponent<SpringPosition> {
public:
    Vector3 target{};
    float strength = 10.f;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    std::function<void()> onFinished;

    // Starts (or retargets) the spring on `object`, adding the component when missing.
    static SpringPosition* Begin(GameObject* object, Vector3 position, float strength);

    // The fraction of the remaining way a spring of `strength` covers in `seconds`.
    static float SpringLerp(float strength, float seconds);

protected:
    void Update() override;
};

} // namespace Vek::Engine
