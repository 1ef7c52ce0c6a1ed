// The 3-D scene's stand-ins: rays from a point collect the spheres they pass nearest
// first, a rotation tween turns the short way round, and a line drawn in its object's
// space goes where the object takes it.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Physics.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/WorldTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Vek::Engine {
namespace {

TEST(WorldSceneTest, ARayCollectsTheSpheresItPassesNearestFirst) {
    Scene scene;
    scene.MakeActive();
    // The far sphere is created before the near one, so hits returned in creation order would fail
    // the checks below. The other two must be missed: one lies 5 off the ray's axis with a radius
    // of 1, the other sits behind the origin.
    const struct {
        const char* name;
        Vector3 at;
        float radius;
    } spheres[] = {
        {"far", {0, 0, 20}, 1}, {"near", {0, 0, 5}, 1}, {"aside", {5, 0, 10}, 1}, {"behind", {0, 0, -5}, 1}};
    for (const auto& s : spheres) {
        GameObject* object = GameObject::Create(s.name);
        object->SetPosition(s.at);
        object->AddComponent<SphereCollider>()->radius = s.radius;
    }
    const auto hits = Physics::RaycastAll({{0, 0, 0}, {0, 0, 1}});
    // An ASSERT rather than an EXPECT, because the lines below index into the hits.
    ASSERT_EQ(hits.size(), 2u);
    // Distance runs to the surface, not the centre: 5 - 1 = 4 for this sphere and 20 - 1 = 19 for
    // the far one, which is why a limit of 10 keeps just one.
    EXPECT_EQ(hits[0].object->Name(), "near");
    EXPECT_FLOAT_EQ(hits[0].distance, 4.f);
    EXPECT_EQ(hits[1].object->Name(), "far");
    EXPECT_TRUE(Physics::RaycastAll({{0, 0, 0}, {0, 0, 1}}, 10.f).size() == 1u)
        << "the far one lies beyond 10";
    EXPECT_EQ(hits[0].point, (Vector3{0, 0, 4})) << "where the ray enters";

    GameObject::Find("near")->SetLayer(8);
    LayerMask::SetLayerName(8, "Ground");
    const int ground = LayerMask::NameToLayer("Ground");
    EXPECT_EQ(ground, 8);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), -1);
    // The mask has a bit per layer, and ~(1 << 8) clears bit 8 alone, so the sphere still on its
    // initial layer can be hit.
    const auto past = Physics::RaycastAll({{0, 0, 0}, {0, 0, 1}}, 100.f, ~(1 << ground));
    ASSERT_EQ(past.size(), 1u);
    EXPECT_EQ(past[0].object->Name(), "far") << "a masked-out layer is passed through";
    // Layer names are set through the class, not the scene, so they are cleared here to keep
    // "Ground" from reaching other tests.
    LayerMask::ClearNames();
}

TEST(WorldSceneTest, AnOverlapFindsTheSpheresItMeets) {
    Scene scene;
    scene.MakeActive();
    GameObject* inside = GameObject::Create("inside");
    inside->AddComponent<SphereCollider>()->radius = 1;
    GameObject* touching = GameObject::Create("touching");
    touching->SetPosition({3, 0, 0});
    touching->AddComponent<SphereCollider>()->radius = 1;
    GameObject* away = GameObject::Create("away");
    away->SetPosition({10, 0, 0});
    away->AddComponent<SphereCollider>();
    std::vector<std::string> met;
    // The touching sphere's centre is 3 away, exactly the sum of the radii 2 + 1, so contact at a
    // single point counts as an overlap.
    for (SphereCollider* collider : Physics::OverlapSphere({0, 0, 0}, 2.f))
        met.push_back(collider->GetGameObject()->Name());
    EXPECT_EQ(met, (std::vector<std::string>{"inside", "touching"}));
}

TEST(WorldSceneTest, AFlatMeshHasTheNormalOfItsFacesAndSkipsBadIndices) {
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // The last triangle names vertex 9 of a mesh with four, and must be dropped without disturbing
    // the normals of the two good faces.
    mesh.triangles = {0, 1, 2, 0, 2, 3, 0, 2, 9};
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals.size(), 4u);
    for (const Vector3& normal : mesh.normals) EXPECT_EQ(normal, (Vector3{0, 0, 1}));
}

TEST(WorldSceneTest, TheRotationTurnsTheShortWayRound) {
    const struct {
        // From 350 to 10 a plain average gives 180, while the short way passes through 0. Equal
        // ends must come back unchanged.
        Vector3 from, to, middle;
    } cases[] = {{{0, 0, 0}, {0, 90, 0}, {0, 45, 0}},
                 {{0, 350, 0}, {0, 10, 0}, {0, 0, 0}},
                 {{30, 40, 50}, {30, 40, 50}, {30, 40, 50}}};
    for (const auto& c : cases) {
        const Vector3 middle = TweenQuaternion::Slerp(c.from, c.to, 0.5f);
        // Angles are compared modulo 360, so 359.999 matches 0.
        const auto same = [](float a, float b) { return std::abs(std::remainder(a - b, 360.f)) < 0.01f; };
        EXPECT_TRUE(same(middle.x, c.middle.x) && same(middle.y, c.middle.y) && same(middle.z, c.middle.z))
            << middle.x << ", " << middle.y << ", " << middle.z;
    }
}

TEST(WorldSceneTest, ALineInItsObjectsSpaceMovesTurnsAndStretchesWithTheObject) {
    Scene scene;
    GameObject* object = GameObject::Create("line");
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPosition(0, {0, 0, -0.5f});
    line->SetPosition(1, {0, 0, 0.5f});
    object->SetPosition({2, 0, 3});
    object->SetLocalScale({1, 1, 4});
    EXPECT_EQ(line->WorldPosition(1), (Vector3{0, 0, 0.5f})) << "world space by default";
    line->useWorldSpace = false;
    // Scale comes before position: -0.5 * 4 + 3 = 1, and 0.5 * 4 + 3 = 5 for the other end.
    EXPECT_EQ(line->WorldPosition(0), (Vector3{2, 0, 1}));
    EXPECT_EQ(line->WorldPosition(1), (Vector3{2, 0, 5}));
    object->SetLocalEulerAngles({0, 90, 0});
    // The end is stretched to (0, 0, 2), turned to (2, 0, 0), then moved to (4, 0, 3). Turning
    // before stretching would leave x at 2.5.
    const Vector3 tip = line->WorldPosition(1);
    EXPECT_NEAR(tip.x, 4.f, 1e-5f) << "turned to +x";
    EXPECT_NEAR(tip.z, 3.f, 1e-5f);
}

} // namespace
} // namespace Vek::Engine
