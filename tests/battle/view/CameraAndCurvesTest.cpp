// The battle camera's size per aspect, its dead zone, the doubled step while the world
// moves on, the edge clamp with and without a shake; Bézier ends; a line spanning two
// objects, also when they meet.

#include "battle/core/scene/BattleWorld.h"
#include "battle/core/units/LineAligner.h"
#include "battle/view/BasicBezier.h"
#include "battle/view/BattleMapControl.h"
#include "battle/view/BattleMapManager.h"
#include "battle/view/CameraControl.h"
#include "battle/view/MyBezier.h"
#include "battle/view/ShakeScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vek::Module::Battle {
namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        world = Engine::GameObject::Create("world")->AddComponent<BattleWorld>();
        world->battleCenter = Engine::GameObject::Create("battleCenter", world->GetGameObject());
        Engine::GameObject* rig = Engine::GameObject::Create("camera", world->GetGameObject());
        camera = rig->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        cube = Engine::GameObject::Create("cube", world->GetGameObject());
        control = rig->AddComponent<CameraControl>();
        control->ucamera = camera;
        control->cube = cube;
        control->direction = {0.0f, 0.0f, 2.0f};
        control->leftEdge = -100.0f;
        control->bottomEdge = -100.0f;
        rig->SetPosition({0.0f, 0.0f, -10.0f});
        control->Begin();
        world->state(BattleState::BATTLE);
    }
    ~CameraTest() override { Engine::UIRoot::SetScreenSize({960.0f, 640.0f}); }
    float CameraZ() const { return camera->GetGameObject()->Position().z; }

    Engine::Scene scene;
    BattleWorld* world = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::GameObject* cube = nullptr;
    CameraControl* control = nullptr;
};

TEST_F(CameraTest, TheMapSizesTheCameraByTheScreensAspect) {
    auto* map = world->GetGameObject()->AddComponent<BattleMapControl>();
    map->MainCamera = camera;
    map->cameraControl = control;
    Engine::UIRoot::SetScreenSize({1024.0f, 768.0f});
    map->SetCameraSize();
    EXPECT_EQ(camera->orthographicSize, 8.0f);
    EXPECT_EQ(control->direction.z, 1.0f) << "the template direction stays";
    Engine::UIRoot::SetScreenSize({1600.0f, 900.0f});
    map->SetCameraSize();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.875f);
    EXPECT_NEAR(control->direction.x, 0.894f, 0.001f);
    EXPECT_NEAR(control->direction.y, 0.447f, 0.001f);
}

// The sizing component keeps the camera in step with the screen: standing alone it keeps
// size 8 up to the design aspect and the visible width of 24 units beyond; a screen that
// changes size between frames sizes the camera again.
TEST_F(CameraTest, TheMapManagerSizesTheCameraAgainWhenTheScreenChanges) {
    Engine::UIRoot::SetScreenSize({1024.0f, 768.0f});
    auto* manager = camera->GetGameObject()->AddComponent<BattleMapManager>();
    manager->MainCamera = camera;
    scene.RunFrame();
    EXPECT_EQ(camera->orthographicSize, 8.0f);
    struct Case {
        Engine::Vector2 screen;
        float size;
    };
    for (const Case& c :
         {Case{{1600.0f, 900.0f}, 6.75f}, Case{{960.0f, 640.0f}, 8.0f}, Case{{2400.0f, 800.0f}, 4.0f}}) {
        Engine::UIRoot::SetScreenSize(c.screen);
        scene.RunFrame();
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(camera->orthographicSize * 2.0f * camera->aspect(), 24.0f) << "960 pixels of width";
    }
}

// Beside the battle's map control the manager only tells it of a change: the battle camera's
// size follows the control's rule, 8 on a 4:3 screen and 14 units of width on 16:9.
TEST_F(CameraTest, BesideTheMapControlTheScreensChangeSizesTheBattleCameraByTheControlsRule) {
    Engine::UIRoot::SetScreenSize({1024.0f, 768.0f});
    auto* map = world->GetGameObject()->AddComponent<BattleMapControl>();
    map->MainCamera = camera;
    map->cameraControl = control;
    auto* manager = camera->GetGameObject()->AddComponent<BattleMapManager>();
    manager->MainCamera = camera;
    manager->mapControl = map;
    scene.RunFrame();
    EXPECT_EQ(camera->orthographicSize, 8.0f);
    Engine::UIRoot::SetScreenSize({1600.0f, 900.0f});
    scene.RunFrame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.875f);
    EXPECT_NEAR(control->direction.x, 0.894f, 0.001f);
    scene.RunFrame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.875f) << "the sizes agree: no tug between the two";
}

TEST_F(CameraTest, TheDeadZoneHoldsAndALargerErrorMovesByTheErrorTwiceWhileMovingOn) {
    EXPECT_EQ(control->OriginDistance, 10.0f);
    EXPECT_EQ(control->direction.z, 1.0f) << "normalised at the start";
    world->battleCenter->SetPosition({0.0f, 0.0f, 0.9f});
    control->MoveWithType2();
    EXPECT_EQ(CameraZ(), -10.0f) << "an error of 0.9 moves nothing";
    world->battleCenter->SetPosition({0.0f, 0.0f, 1.5f});
    control->MoveWithType2();
    EXPECT_FLOAT_EQ(CameraZ(), -8.5f) << "closer by 1.5";
    world->state(BattleState::NEXT_LEAVE);
    world->battleCenter->SetPosition({0.0f, 0.0f, 4.0f});
    control->MoveWithType2();
    EXPECT_FLOAT_EQ(CameraZ(), -8.5f + 2.0f * 2.5f) << "the step doubles while the world moves on";
}

// The client's rig looks down on the field from high behind the centre; a wide screen's
// pan (1, 0.5, 0) there does not lead towards the focus. A centre that drifts 8 units to
// either side must not send the camera away.
TEST_F(CameraTest, APanThatDoesNotLeadTowardsTheFocusHoldsTheCamera) {
    for (const float drift : {8.0f, -8.0f}) {
        camera->GetGameObject()->SetPosition({0.0f, 18.0f, -14.0f});
        world->battleCenter->SetPosition({0.0f, 0.0f, 0.0f});
        cube->SetPosition({0.0f, 0.0f, 0.0f});
        control->direction = {1.0f, 0.5f, 0.0f};
        control->Begin();
        world->battleCenter->SetPosition({drift, 0.0f, 0.0f});
        ASSERT_NEAR(control->OriginDistance, 22.8035f, 1e-4f);
        for (int frame = 0; frame < 120; ++frame) control->MoveWithType2();
        const Engine::Vector3 at = camera->GetGameObject()->Position();
        EXPECT_LT(std::fabs(at.x), 8.0f) << "drift " << drift;
        EXPECT_LT(std::fabs(at.y - 18.0f), 4.0f) << "drift " << drift;
        EXPECT_LE(std::fabs(control->Distance - control->OriginDistance), 1.4f)
            << "the error does not grow, drift " << drift;
    }
}

TEST_F(CameraTest, ABorderOnScreenStopsTheCorrection) {
    control->CanMoveCamera(true);
    world->battleCenter->SetPosition({0.0f, 0.0f, 5.0f});
    control->MoveWithType2();
    EXPECT_EQ(CameraZ(), -10.0f);
    EXPECT_EQ(cube->Position().z, 5.0f) << "the focus still follows";
    control->CanMoveCamera(false);
    control->MoveWithType2();
    EXPECT_FLOAT_EQ(CameraZ(), -5.0f);
}

TEST_F(CameraTest, BelowTheEdgeTheCameraStopsThereUnlessAShakeRuns) {
    auto* shake = camera->GetGameObject()->AddComponent<ShakeScreen>();
    shake->camera = camera->GetGameObject();
    control->shakeScreen = shake;
    control->bottomEdge = 1.0f;
    control->leftEdge = -3.0f;
    world->battleCenter->SetPosition({0.0f, 0.0f, 5.0f});
    shake->Shake(1.0f, 0.5f);
    control->MoveWithType2();
    EXPECT_FLOAT_EQ(CameraZ(), -5.0f) << "during a shake the candidate counts";
    EXPECT_EQ(camera->GetGameObject()->Position().y, 0.0f);
    shake->state = ShakeScreen::State::IDLE;
    world->battleCenter->SetPosition({0.0f, 0.0f, 10.0f});
    control->MoveWithType2();
    const Engine::Vector3 at = camera->GetGameObject()->Position();
    EXPECT_EQ(at.x, -3.0f);
    EXPECT_EQ(at.y, 1.0f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
}

TEST(BezierTest, TheCurveRunsFromItsStartToItsEndAndFollowsAMovedPoint) {
    BasicBezier curve({1, 2, 3}, {4, 0, 0}, {0, 5, 0}, {7, 8, 9});
    const Engine::Vector3 start = curve.GetPointAtTime(0.0f);
    const Engine::Vector3 end = curve.GetPointAtTime(1.0f);
    EXPECT_FLOAT_EQ(start.x, 1.0f);
    EXPECT_FLOAT_EQ(start.z, 3.0f);
    EXPECT_FLOAT_EQ(end.x, 7.0f);
    EXPECT_FLOAT_EQ(end.y, 8.0f);
    EXPECT_FLOAT_EQ(end.z, 9.0f);
    const float middle = curve.GetPointAtTime(0.5f).y;
    curve.p2 = {0, -5, 0};
    EXPECT_NE(curve.GetPointAtTime(0.5f).y, middle);
}

// The markers shape the line: its points are the curve one step in to its end, the inner
// markers' x measured from the nearer end marker; a moved marker reshapes it next frame.
TEST(MyBezierTest, TheLineSamplesTheCurveOfItsMarkersFromOneStepInToTheEnd) {
    Engine::Scene scene;
    Engine::GameObject* tool = Engine::GameObject::Create("LineTool");
    auto* line = Engine::GameObject::Create(MyBezier::kLinePath, tool)->AddComponent<Engine::LineRenderer>();
    const Engine::Vector3 at[] = {{0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, {30.f, 0.f, 0.f}, {40.f, 0.f, 0.f}};
    Engine::GameObject* marks[4];
    for (int i = 0; i < 4; ++i) {
        marks[i] = Engine::GameObject::Create(MyBezier::kMarkPaths[i], tool);
        marks[i]->SetLocalPosition(at[i]);
    }
    tool->AddComponent<MyBezier>();
    scene.RunFrame();
    ASSERT_EQ(line->positionCount(), 20);
    // Controls at 0 + 10 and 40 - 10: a straight run, the end the last point.
    EXPECT_FLOAT_EQ(line->positions.back().x, 40.f);
    EXPECT_NEAR(line->positions[9].x, 20.f, 1e-4f) << "t = 0.5 halfway";
    EXPECT_GT(line->positions[0].x, 0.f) << "the start point itself is no line point";
    marks[1]->SetLocalPosition({10.f, 8.f, 0.f});
    marks[2]->SetLocalPosition({30.f, 8.f, 0.f});
    scene.RunFrame();
    EXPECT_NEAR(line->positions[9].y, 6.f, 1e-4f) << "the raised controls lift the middle by 3/4 of them";
    // The points are the markers' local ones: the line goes where its tool is put.
    tool->SetPosition({100.f, 0.f, 0.f});
    EXPECT_NEAR(line->WorldPosition(19).x, 140.f, 1e-3f);
}

TEST(LineAlignerTest, TheLineSpansBothEndsAndCollapsesWhenTheyMeet) {
    Engine::Scene scene;
    auto* aligner = Engine::GameObject::Create("link")->AddComponent<LineAligner>();
    aligner->start = Engine::GameObject::Create("a");
    aligner->end = Engine::GameObject::Create("b");
    aligner->line = Engine::GameObject::Create("line");
    aligner->end->SetPosition({3.0f, 0.0f, 4.0f});
    aligner->AlignLine();
    EXPECT_FLOAT_EQ(aligner->line->LocalScale().z, 5.0f);
    EXPECT_FLOAT_EQ(aligner->line->Position().x, 1.5f);
    const Engine::Vector3 tip = aligner->line->TransformPoint({0.0f, 0.0f, 0.5f});
    EXPECT_NEAR(tip.x, 3.0f, 1e-4f);
    EXPECT_NEAR(tip.z, 4.0f, 1e-4f);
    const Engine::Vector3 turned = aligner->line->LocalEulerAngles();
    aligner->end->SetPosition({0.0f, 0.0f, 0.0f});
    aligner->AlignLine();
    EXPECT_EQ(aligner->line->LocalScale().z, 0.0f);
    EXPECT_EQ(aligner->line->LocalEulerAngles().y, turned.y) << "the direction stays";
    // An end that is gone leaves the line where it was put last.
    aligner->end->SetPosition({3.0f, 0.0f, 4.0f});
    aligner->AlignLine();
    Engine::Object::DestroyImmediate(aligner->end.Get());
    aligner->start->SetPosition({9.0f, 0.0f, 0.0f});
    scene.RunFrame();
    EXPECT_FLOAT_EQ(aligner->line->Position().x, 1.5f);
    EXPECT_FLOAT_EQ(aligner->line->LocalScale().z, 5.0f);
}

// A link hanging from a turned, enlarged caster still runs from one end to the other.
TEST(LineAlignerTest, ALineUnderATurnedScaledParentStillSpansBothEnds) {
    Engine::Scene scene;
    Engine::GameObject* caster = Engine::GameObject::Create("caster");
    caster->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    caster->SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* aligner = Engine::GameObject::Create("link")->AddComponent<LineAligner>();
    aligner->start = Engine::GameObject::Create("a");
    aligner->end = Engine::GameObject::Create("b");
    aligner->line = Engine::GameObject::Create("line", caster);
    aligner->start->SetPosition({1.0f, 0.0f, 1.0f});
    aligner->end->SetPosition({4.0f, 2.0f, 5.0f});
    aligner->AlignLine();
    const Engine::Vector3 tail = aligner->line->TransformPoint({0.0f, 0.0f, -0.5f});
    const Engine::Vector3 tip = aligner->line->TransformPoint({0.0f, 0.0f, 0.5f});
    EXPECT_NEAR(tail.x, 1.0f, 1e-4f);
    EXPECT_NEAR(tail.z, 1.0f, 1e-4f);
    EXPECT_NEAR(tip.x, 4.0f, 1e-4f);
    EXPECT_NEAR(tip.y, 2.0f, 1e-4f);
    EXPECT_NEAR(tip.z, 5.0f, 1e-4f);
}

} // namespace
} // namespace Vek::Module::Battle
