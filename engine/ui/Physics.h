#pragma once
// The 3-D scene's hit testing: sphere colliders on scene objects, and rays from a
// camera through a screen point that collect every collider they pass.
//
//   for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(point)))
//       hit.object->SendMessage("OnClick");

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <limits>
#include <string>
#include <string_view>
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
    Vector3 point{}; // where the ray enters the collider
};

// Layer masks: bit n stands for layer n. Layers may be given names.
struct LayerMask {
    static constexpr int kAllLayers = ~0;
    // The layer of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    static void SetLayerName(int layer, std::string name);
    static void ClearNames();
};

struct Physics {
    // Every enabled collider of an active object of the active scene, on a layer of
    // `layerMask`, that the ray enters within `maxDistance`, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              int layerMask = LayerMask::kAllLayers);
    // Every enabled collider of an active object of the active scene whose sphere meets
    // the given one.
    static std::vector<SphereCollider*> OverlapSphere(Vector3 centre, float radius);
    // The same for a collider's own sphere, the collider itself left out.
    static std::vector<SphereCollider*> OverlapCollider(const SphereCollider& volume);
};

} // namespace Vek::Engine
