#include "engine/ui/Physics.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Vek::Engine {
namespace {

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Distance along the ray to where it enters the sphere (0 when it starts inside), or
// a negative value when it misses.
float Enter(const Ray& ray, Vector3 centre, float radius) {
    const Vector3 offset = ray.origin - centre;
    const float b = Dot(offset, ray.direction);
    const float c = Dot(offset, offset) - radius * radius;
    if (c <= 0.f) return 0.f;
    const float discriminant = b * b - c;
    if (b > 0.f || discriminant < 0.f) return -1.f;
    return -b - std::sqrt(discriminant);
}

} // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    Scene* scene = Scene::Active();
    if (!scene) return hits;
    for (GameObject* root : scene->Roots())
        for (SphereCollider* collider : root->GetComponentsInChildren<SphereCollider>()) {
            if (!collider->Enabled()) continue;
            GameObject* object = collider->GetGameObject();
            const Vector3 scale = object->LossyScale();
            const float grow = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
            const float distance =
                Enter(ray, object->Position() + collider->center * grow, collider->radius * grow);
            if (distance >= 0.f && distance <= maxDistance) hits.push_back({object, distance});
        }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace Vek::Engine
