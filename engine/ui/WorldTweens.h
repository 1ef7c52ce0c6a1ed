#pragma once
// Tweeners in world space, for objects that fly through the 3-D scene (a star map's
// camera): the world position, and the rotation taken the short way round between two
// orientations (quaternion interpolation of the Euler angles, which stay local).

#include "engine/ui/UITweener.h"

namespace Vek::Engine {

class TweenWorldPosition : public CloneableComponent<TweenWorldPosition, UITweener> {
public:
    Vector3 from{}, to{};
    static TweenWorldPosition* Begin(GameObject* object, float seconds, Vector3 world);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenQuaternion : public CloneableComponent<TweenQuaternion, UITweener> {
public:
    Vector3 from{}, to{}; // Euler degrees, applied Z, then X, then Y
    static TweenQuaternion* Begin(GameObject* object, float seconds, Vector3 euler);
    // The orientation at `factor` between two Euler rotations, as Euler degrees.
    static Vector3 Slerp(Vector3 fromEuler, Vector3 toEuler, float factor);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

} // namespace Vek::Engine
