/*
 * Answers ray and overlap queries by testing each enabled sphere collider of the active scene in
 * turn. ActiveColliders gathers them afresh for every query, WorldSphere puts each into world
 * space, and Enter or a centre distance decides the hit. Layer names live in one shared table that
 * serves name lookup only; the ray test works on layer numbers.
 */
#include "engine/ui/Physics.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Vek::Engine {
namespace {

// Distance along the ray to where it enters the sphere (0 when it starts inside), or
// a negative value when it misses.
float Enter(const Ray& ray, Vector3 centre, float radius) {
    // Solves the ray and sphere quadratic, whose leading term is 1 only because the direction has
    // unit length; another length would give wrong distances.
    const Vector3 offset = ray.origin - centre;
    const float b = Dot(offset, ray.direction);
    const float c = Dot(offset, offset) - radius * radius;
    if (c <= 0.f) return 0.f;
    const float discriminant = b * b - c;
    // A positive b means the ray points away from the centre, and the origin is already known to
    // be outside.
    if (b > 0.f || discriminant < 0.f) return -1.f;
    // The smaller root is the entry. From the origin along +z to a sphere of radius 1 at z = 5, b
    // is -5, c is 24 and the discriminant 1, giving 4.
    return -b - std::sqrt(discriminant);
}

struct Sphere {
    Vector3 centre;
    float radius = 0.f;
};

// A collider's sphere in world space: its centre and radius grow with the largest scale.
Sphere WorldSphere(const SphereCollider& collider) {
    GameObject* object = collider.GetGameObject();
    const Vector3 scale = object->LossyScale();
    // Absolute values keep the radius positive under mirrored scales.
    const float grow = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return {object->Position() + collider.center * grow, collider.radius * grow};
}

std::vector<SphereCollider*> ActiveColliders() {
    std::vector<SphereCollider*> colliders;
    if (Scene* scene = Scene::Active())
        for (GameObject* root : scene->Roots())
            for (SphereCollider* collider : root->GetComponentsInChildren<SphereCollider>())
                if (collider->Enabled()) colliders.push_back(collider);
    return colliders;
}

bool OnLayers(const GameObject& object, int layerMask) {
    const int layer = object.Layer();
    // The range check comes first because shifting by a negative count or by 32 or more is
    // undefined for a 32-bit int.
    return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

std::map<int, std::string>& LayerNames() {
    static std::map<int, std::string> names;
    return names;
}

} // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (SphereCollider* collider : ActiveColliders()) {
        GameObject* object = collider->GetGameObject();
        if (!OnLayers(*object, layerMask)) continue;
        const Sphere sphere = WorldSphere(*collider);
        const float distance = Enter(ray, sphere.centre, sphere.radius);
        if (distance >= 0.f && distance <= maxDistance)
            hits.push_back({object, distance, ray.origin + ray.direction * distance});
    }
    // Stable, so hits at equal distance, such as several spheres around the origin at 0, keep the
    // order in which they were gathered.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<SphereCollider*> Physics::OverlapSphere(Vector3 centre, float radius) {
    std::vector<SphereCollider*> met;
    for (SphereCollider* collider : ActiveColliders()) {
        const Sphere sphere = WorldSphere(*collider);
        const Vector3 offset = sphere.centre - centre;
        const float reach = sphere.radius + radius;
        // Squares are compared to spare a root, and touching counts: radii 1 and 0.5 meet at a
        // distance of 1.5.
        if (Dot(offset, offset) <= reach * reach) met.push_back(collider);
    }
    return met;
}

std::vector<SphereCollider*> Physics::OverlapCollider(const SphereCollider& volume) {
    const Sphere sphere = WorldSphere(volume);
    std::vector<SphereCollider*> met = OverlapSphere(sphere.centre, sphere.radius);
    // The volume finds itself when it is enabled in the active scene.
    std::erase(met, &volume);
    return met;
}

int LayerMask::NameToLayer(std::string_view name) {
    // The map runs in layer order, so a name given twice yields the lowest layer.
    for (const auto& [layer, named] : LayerNames())
        if (named == name) return layer;
    return -1;
}

void LayerMask::SetLayerName(int layer, std::string name) { LayerNames()[layer] = std::move(name); }

void LayerMask::ClearNames() { LayerNames().clear(); }

} // namespace Vek::Engine
