/*
 * Tests two camera components: one that switches between perspective and orthographic over several
 * frames, and one that moves the camera with the pointer and lets it glide after release. Setting
 * `Change` requests a switch, which later frames carry out. The drag test feeds pointer events
 * between frames, and its numbers depend on the screen size set by the fixture.
 */
#include "widgets/effects/CameraControls.h"

#include "engine/ui/Camera.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIRoot.h"
#include "tests/widgets/effects/EffectsFixture.h"

#include <cmath>

namespace EffectsTest {
namespace {

using namespace Vek::Module::Effects;

class CameraControlsTest : public EffectsFixture {
protected:
    // Screen size and pointer state are static, so the fixture sets them here and the destructor
    // puts them back for other tests. The height of 200 gives the drag test round numbers.
    CameraControlsTest() {
        UIRoot::SetScreenSize({400.f, 200.f});
        PointerInput::Reset();
    }
    ~CameraControlsTest() override {
        PointerInput::Reset();
        UIRoot::SetScreenSize({1136.f, 640.f});
    }
    Camera* MakeCamera(Vector3 position) {
        GameObject* object = scene->CreateObject("camera");
        object->SetPosition(position);
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraControlsTest, PerspectiveToOrthographicKeepsTheFocusPlaneAndBacksAway) {
    Camera* camera = MakeCamera({0.f, 0.f, -10.f}); // the world origin lies 10 ahead
    auto* change = camera->GetGameObject()->AddComponent<CameraProjectionChange>();
    change->Change = true;
    std::vector<float> distances;
    for (int i = 0; i < 8; ++i) {
        Frame();
        distances.push_back(-camera->GetGameObject()->Position().z);
    }
    EXPECT_GT(distances[1], distances[0]); // narrowing the view moves the camera back
    EXPECT_GT(distances[3], distances[1]);
    EXPECT_FALSE(change->IsChanging());
    EXPECT_TRUE(camera->orthographic);
    // Half the view height at distance 10 with a 60 degree field of view: 10 * tan(30°), about
    // 5.77. The factor converts degrees to radians.
    EXPECT_NEAR(camera->orthographicSize, 10.f * std::tan(30.f * 0.017453292f), 1e-3);
    EXPECT_NEAR(distances.back(), 10.f, 1e-3); // the last distance uses the starting 60 degrees
    EXPECT_FLOAT_EQ(camera->farClipPlane, 1000.f);

    // And back: the field of view grows again to the one it started with.
    change->Change = true;
    Frames(8);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.f);
    EXPECT_NEAR(-camera->GetGameObject()->Position().z, 10.f, 1e-3);
}

TEST_F(CameraControlsTest, FromOrthographicTheTargetIsTheFieldOfViewAtCreation) {
    Camera* camera = MakeCamera({0.f, 0.f, -4.f});
    camera->fieldOfView = 40.f;
    camera->orthographic = true;
    camera->orthographicSize = 2.f;
    // The component remembers the field of view when it is added, so the 40 must be set before
    // this line.
    auto* change = camera->GetGameObject()->AddComponent<CameraProjectionChange>();
    camera->fieldOfView = 75.f; // later changes do not count
    change->Change = true;
    Frame();
    EXPECT_TRUE(change->IsChanging());
    change->Change = true; // ignored while the switch runs
    Frames(8);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.f);
    EXPECT_NEAR(-camera->GetGameObject()->Position().z, CameraProjectionChange::GetFocusLength(2.f, 40.f),
                1e-3);
    Frames(3);
    EXPECT_FALSE(camera->orthographic); // no second switch was queued
}

TEST_F(CameraControlsTest, DragMovesTheCameraAndItGlidesToAStopAfterRelease) {
    Camera* camera = MakeCamera({0.f, 0.f, -10.f});
    camera->orthographic = true;
    camera->orthographicSize = 1.f; // 200 pixels of height are 2 units: 100 pixels a unit
    auto* drag = camera->GetGameObject()->AddComponent<CameraDragMove>();
    PointerInput::Press({200.f, 100.f});
    Frame();
    EXPECT_EQ(drag->deltaPos, (Vector3{0.f, 0.f, 0.f}));
    // The pointer moves 50 pixels left, and at 100 pixels a unit the camera goes 0.5 to the right,
    // so the scene follows the pointer.
    PointerInput::Move({150.f, 100.f}); // half a unit to the left
    Frame();
    EXPECT_NEAR(drag->deltaPos.x, 0.5f, 1e-4);
    EXPECT_NEAR(camera->GetGameObject()->Position().x, 0.5f, 1e-4);
    PointerInput::Release({150.f, 100.f});
    const float before = drag->deltaPos.x;
    Frame();
    EXPECT_NEAR(drag->deltaPos.x, before * CameraDragMove::kGlide, 1e-4);
    const float x = camera->GetGameObject()->Position().x;
    Frame();
    // The second glide frame has been damped twice, and 0.49 is 0.7 squared: the steps run 0.5,
    // 0.35, 0.245.
    EXPECT_NEAR(camera->GetGameObject()->Position().x - x, before * 0.49f, 1e-4);
}

} // namespace
} // namespace EffectsTest
