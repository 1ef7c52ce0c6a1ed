#pragma once
// A cubic Bézier curve in power form through p0 and p3, with its control points given
// relative to their ends (p0 + p1, p3 + p2); the coefficients follow the points.

#include "engine/scene/Vector.h"

namespace Vek::Module::Battle {

class BasicBezier {
public:
    Engine::Vector3 p0, p1, p2, p3;
    Engine::Vector3 b0, b1, b2, b3;
    float Ax = 0, Ay = 0, Az = 0, Bx = 0, By = 0, Bz = 0, Cx = 0, Cy = 0, Cz = 0;

    BasicBezier(Engine::Vector3 v0, Engine::Vector3 v1, Engine::Vector3 v2, Engine::Vector3 v3)
        : p0(v0), p1(v1), p2(v2), p3(v3) {}
    Engine::Vector3 GetPointAtTime(float t);
    void CheckConstant();
    void SetConstant();
};

} // namespace Vek::Module::Battle
