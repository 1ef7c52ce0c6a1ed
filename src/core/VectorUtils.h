#pragma once

#include "engine/scene/Vector.h"

namespace Vek::Utils {

class VectorUtils {
public:
    // The squared length of a - b.
    static float SqrDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
        const Engine::Vector3 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }
};

} // namespace Vek::Utils
