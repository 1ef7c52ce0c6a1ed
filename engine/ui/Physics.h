#pragma once
// The 3-D scene's hit testing: sphere colliders on scene objects, and rays from a
// camera through a screen point that collect every collider they pass.
//
//   for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(point)))
//       hit.object->SendMessage("OnClick");

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <limits>
#include <vector>

namespace Vek::Engine {

class SphereCollider : public CloneableComponent<SphereCollider> {
public:
    // In the object's local space, scaled by its largest world scale.
    Vector3 center{};
    float radius = 0.5f;
    std::string_view TypeName() const override { return "SphereCollider"; }
};

struct Ray {
    Vector3 origin{};
    Vector3 direction{0.f, 0.f, 1.f}; // unit length
};

struct RaycastHit {
    GameObject* object = nullptr;
    float distance = 0.f;
};

struct Physics {
    // Every enabled collider of an active object of the active scene that the ray
    // enters within `maxDistance`, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity());
};

} // namespace Vek::Engine
