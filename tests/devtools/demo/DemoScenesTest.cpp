// The demo scenes' components: the fan mesh, the death zone, the pointer-driven ball
// and unit, and the scripted fight's circle.

#include "battle/core/units/UnitAI.h"
#include "devtools/demo/BallDemo.h"
#include "devtools/demo/DeathZone.h"
#include "devtools/demo/DemoCG.h"
#include "devtools/demo/GameInput.h"
#include "devtools/demo/MeshControll.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Physics.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;

// Screen size, pointer and layer names are static and outlive a test, so SetUp puts the first two
// into a known state and TearDown undoes all three for the tests that run after it in the same
// process.
class DemoScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        Engine::UIRoot::SetScreenSize({400.f, 200.f});
        Engine::PointerInput::Reset();
    }
    void TearDown() override {
        Engine::PointerInput::Reset();
        Engine::LayerMask::ClearNames();
        Engine::UIRoot::SetScreenSize({1136.f, 640.f});
    }
    // Moves the clock before running the frame, so each frame sees a tenth of a second gone by.
    void Frame() {
        clock->Advance(0.1);
        scene.RunFrame();
    }
    // A camera at the origin looking along +z, and a sphere ahead of it on a layer.
    GameObject* CameraAndGround(int layer) {
        GameObject::Create("camera")->AddComponent<Engine::Camera>();
        GameObject* ground = GameObject::Create("ground");
        // With its centre at z = 10 and a radius of 2, the sphere's near side is at z = 8, which
        // is where the tests below expect a ray from the origin to land.
        ground->SetPosition({0.f, 0.f, 10.f});
        ground->SetLayer(layer);
        ground->AddComponent<Engine::SphereCollider>()->radius = 2.f;
        return ground;
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
};

TEST_F(DemoScenesTest, TheMeshIsAFanAroundItsFirstVertex) {
    // Each triangle joins vertex 0 to two neighbours, so n vertices give n - 2 triangles or 3n - 6
    // indices: 6 for a square, 12 for six corners. Two vertices span no triangle and give an empty
    // list.
    EXPECT_EQ(MeshControll::FanTriangles(4), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(MeshControll::FanTriangles(6).size(), 3u * 6 - 6);
    EXPECT_TRUE(MeshControll::FanTriangles(2).empty());
    GameObject* object = GameObject::Create("fan");
    // The corners are set before the first frame, in which the component builds its mesh.
    object->AddComponent<MeshControll>()->tempqq = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    Frame();
    auto* filter = object->GetComponent<Engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->mesh);
    EXPECT_EQ(filter->mesh->name, "hjj");
    EXPECT_EQ(filter->mesh->normals.size(), 4u);
}

TEST_F(DemoScenesTest, WhatLeavesTheDeathZoneIsDestroyedAndWhatStaysIsKept) {
    GameObject* zone = GameObject::Create("zone");
    zone->AddComponent<Engine::SphereCollider>()->radius = 5.f;
    zone->AddComponent<DeathZone>();
    GameObject* leaving = GameObject::Create("leaving");
    leaving->AddComponent<Engine::SphereCollider>();
    GameObject* staying = GameObject::Create("staying");
    staying->AddComponent<Engine::SphereCollider>();
    // The first frame runs with both objects at the zone's centre, so that the later move to x =
    // 20, well beyond the radius of 5, counts as leaving and not as never having been inside.
    Frame();
    leaving->SetPosition({20.f, 0.f, 0.f});
    Frame();
    Frame();
    EXPECT_EQ(GameObject::Find("leaving"), nullptr);
    EXPECT_NE(GameObject::Find("staying"), nullptr);
}

TEST_F(DemoScenesTest, APressDropsABallWhereThePointersRayMeetsTheScene) {
    CameraAndGround(8);
    Engine::LayerMask::SetLayerName(8, "Ground");
    GameObject* ball = GameObject::Create("ball");
    ball->SetPosition({0.f, 50.f, 0.f});
    GameObject::Create("demo")->AddComponent<BallGameDemo>()->ball = ball;
    // This is the middle of the 400 by 200 screen, so the ray runs straight along +z and meets the
    // sphere at z = 8.
    Engine::PointerInput::Press({200.f, 100.f});
    Frame();
    std::vector<GameObject*> balls;
    // The copy has the same name as the ball it was made from, so two roots are expected. The
    // original waits at y = 50, out of the ray's way, and the copy is the later of the two.
    for (GameObject* root : scene.Roots())
        if (root->Name() == "ball") balls.push_back(root);
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_NEAR(balls.back()->Position().z, 8.f, 1e-3f);
    EXPECT_EQ(BallGameDemo::RayMask(), ~8) << "the complement of the layer's index";
}

TEST_F(DemoScenesTest, AHeldPointerPutsTheTargetUnitOnTheScene) {
    CameraAndGround(0);
    auto* unit = GameObject::Create("unit")->AddComponent<Battle::UnitAI>();
    GameObject::Create("input")->AddComponent<GameInput>()->target = unit;
    // A frame without a press comes first, to show that the unit moves because of the pointer and
    // not merely because the component runs.
    Frame();
    EXPECT_EQ(unit->GetGameObject()->Position(), Engine::Vector3::Zero()) << "not held";
    Engine::PointerInput::Press({200.f, 100.f});
    Frame();
    EXPECT_NEAR(unit->GetGameObject()->Position().z, 8.f, 1e-3f);
}

TEST_F(DemoScenesTest, TheCopiesStandOnACircleOfFourAroundTheMan) {
    const Engine::Vector3 centre{1.f, 2.f, 3.f};
    // Place 0 lies straight ahead of the centre along +z: (1, 2, 3) becomes (1, 2, 7). Each
    // further place turns by 72 degrees, so place 1 is at about x = 4.804 and z = 4.236. The
    // height stays that of the centre.
    const Engine::Vector3 first = DemoCG::CirclePlace(centre, 0);
    EXPECT_NEAR(first.x, 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(first.y, 2.f);
    EXPECT_NEAR(first.z, 7.f, 1e-5f);
    const Engine::Vector3 second = DemoCG::CirclePlace(centre, 1);
    EXPECT_NEAR(second.x, 1.f + 4.f * std::sin(72.0 * 3.14159265358979 / 180.0), 1e-4f);
    EXPECT_NEAR(second.z, 3.f + 4.f * std::cos(72.0 * 3.14159265358979 / 180.0), 1e-4f);
}

} // namespace
} // namespace Vek::Module::DevTools
