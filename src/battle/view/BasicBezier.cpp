/*
 * Evaluates the curve from cached power-form coefficients: a point request first compares p0 to p3
 * with the copies in b0 to b3 and rebuilds the coefficients when one differs.
 */
#include "battle/view/BasicBezier.h"

namespace Vek::Module::Battle {

namespace {
bool Same(Engine::Vector3 a, Engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
} // namespace

void BasicBezier::SetConstant() {
    const Engine::Vector3 c1 = p0 + p1, c2 = p3 + p2;
    Cx = 3.0f * (c1.x - p0.x);
    Cy = 3.0f * (c1.y - p0.y);
    Cz = 3.0f * (c1.z - p0.z);
    Bx = 3.0f * (c2.x - c1.x) - Cx;
    By = 3.0f * (c2.y - c1.y) - Cy;
    Bz = 3.0f * (c2.z - c1.z) - Cz;
    // A, B, C and p0 must sum to p3, so that t = 1 lands on the end point.
    Ax = p3.x - p0.x - Cx - Bx;
    Ay = p3.y - p0.y - Cy - By;
    Az = p3.z - p0.z - Cz - Bz;
}

void BasicBezier::CheckConstant() {
    if (Same(p0, b0) && Same(p1, b1) && Same(p2, b2) && Same(p3, b3)) return;
    SetConstant();
    b0 = p0;
    b1 = p1;
    b2 = p2;
    b3 = p3;
}

Engine::Vector3 BasicBezier::GetPointAtTime(float t) {
    CheckConstant();
    const float t2 = t * t, t3 = t2 * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y,
            Az * t3 + Bz * t2 + Cz * t + p0.z};
}

} // namespace Vek::Module::Battle
