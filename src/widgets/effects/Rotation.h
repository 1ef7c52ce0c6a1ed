#pragma once
// Unit quaternions for blending local rotations, which the scene stores as Euler angles in
// degrees applied Z, then X, then Y.

#include "engine/scene/Vector.h"

namespace Vek::Module::TweenEx {

struct Rotation {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;

    static Rotation FromEuler(Engine::Vector3 degrees);
    Engine::Vector3 ToEuler() const;
    // `this` applied after `first`.
    Rotation operator*(const Rotation& first) const;
};

// Normalised linear blend, factor clamped to 0..1, along the shorter way round.
Rotation Nlerp(const Rotation& from, const Rotation& to, float t);

} // namespace Vek::Module::TweenEx
