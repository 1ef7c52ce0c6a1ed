/*
 * Checks the list of UI cameras, the mapping between screen and world points, and the input that
 * arrives between frames. Pointer and key calls are collected as they come and show up as
 * this-frame flags in the next scene frame, so the tests send input first and then run a frame.
 * Pointer, keys and screen size are static state, which the fixture sets before each test and puts
 * back after it.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vek::Engine {
namespace {

class CameraPointer : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Time::UseVirtualClock();
        scene = std::make_unique<Scene>();
        scene->MakeActive();
        // A 400 x 200 screen has an aspect of 2 and its centre at (200, 100); the expected world
        // points below rest on this.
        UIRoot::SetScreenSize({400.f, 200.f});
        PointerInput::Reset();
        KeyInput::Reset();
    }
    // Without this, a held pointer or the small screen would carry over into tests of other
    // fixtures.
    void TearDown() override {
        PointerInput::Reset();
        KeyInput::Reset();
        UIRoot::SetScreenSize({1136.f, 640.f});
    }
    void Frame() {
        // An eighth of a second is exact in binary, so repeated steps add no rounding error.
        clock->Advance(0.125);
        scene->RunFrame();
    }
    static void ExpectNear(Vector3 got, Vector3 want) {
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
        EXPECT_NEAR(got.z, want.z, 1e-3f);
    }

    std::shared_ptr<VirtualClockSource> clock;
    std::unique_ptr<Scene> scene;
};

// The window manager finds its cameras by name in this list instead of walking the scene.
TEST_F(CameraPointer, TheCameraListHoldsTheCamerasAwakeUntilTheyAreDestroyed) {
    GameObject* shown = GameObject::Create("shown");
    auto* first = shown->AddComponent<UICamera>();
    GameObject* hidden = GameObject::Create("hidden");
    // Deactivated before the camera is added, so the camera does not wake and stays out of the
    // list until the object is activated.
    hidden->SetActive(false);
    auto* second = hidden->AddComponent<UICamera>();
    EXPECT_EQ(UICamera::list(), std::vector<UICamera*>{first}) << "a camera wakes with its object";
    hidden->SetActive(true);
    EXPECT_EQ(UICamera::list(), (std::vector<UICamera*>{first, second}));
    // The immediate form is needed, as no frame runs between the destruction and the check.
    Object::DestroyImmediate(shown);
    EXPECT_EQ(UICamera::list(), std::vector<UICamera*>{second});
    Object::DestroyImmediate(hidden);
    EXPECT_TRUE(UICamera::list().empty());
}

TEST_F(CameraPointer, OrthographicAndPerspectiveCamerasMapScreenPointsBothWays) {
    GameObject* o = GameObject::Create("camera");
    // The z of a screen point is the distance in front of the camera: from z = -5, a distance of 3
    // lands at -2 and a world z of 5 is 10 away.
    o->SetPosition({10.f, 0.f, -5.f});
    auto* camera = o->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->orthographic = true;
    camera->orthographicSize = 2.f;
    // Top-left corner: half height 2, half width 2 × aspect 2.
    ExpectNear(camera->ScreenToWorldPoint({0.f, 0.f, 0.f}), {6.f, 2.f, -5.f});
    ExpectNear(camera->ScreenToWorldPoint({200.f, 100.f, 3.f}), {10.f, 0.f, -2.f});
    EXPECT_FLOAT_EQ(camera->DepthOf({0.f, 0.f, 5.f}), 10.f);

    camera->orthographic = false;
    camera->fieldOfView = 90.f; // half height = depth
    // At distance 4 the half height is 4 and the half width 4 × 2 = 8, so the top-right corner is
    // (10 + 8, 0 + 4, -5 + 4). Screen y grows downwards, so 0 is the top. The next check maps the
    // same point back.
    ExpectNear(camera->ScreenToWorldPoint({400.f, 0.f, 4.f}), {18.f, 4.f, -1.f});
    ExpectNear(camera->WorldToScreenPoint({18.f, 4.f, -1.f}), {400.f, 0.f, 4.f});

    o->SetLocalEulerAngles({0.f, 90.f, 0.f}); // now looking along +x
    ExpectNear(camera->forward(), {1.f, 0.f, 0.f});
    o->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraPointer, APressIsDownDuringTheNextFrameOnlyAndHeldUntilReleased) {
    Frame();
    PointerInput::Press({10.f, 20.f});
    Frame();
    EXPECT_TRUE(PointerInput::pressedThisFrame());
    EXPECT_TRUE(PointerInput::held());
    EXPECT_EQ(PointerInput::position(), (Vector2{10.f, 20.f}));
    Frame();
    EXPECT_FALSE(PointerInput::pressedThisFrame());
    EXPECT_TRUE(PointerInput::held());
    // Both calls fall between two frames; the next frame sees the release and the last position,
    // 40 rather than 30.
    PointerInput::Move({30.f, 20.f});
    PointerInput::Release({40.f, 20.f});
    Frame();
    EXPECT_TRUE(PointerInput::releasedThisFrame());
    EXPECT_FALSE(PointerInput::held());
    EXPECT_EQ(PointerInput::position(), (Vector2{40.f, 20.f}));

    // A tap between two frames still counts as a press in the next one.
    UICamera::Tap({5.f, 5.f});
    Frame();
    EXPECT_TRUE(PointerInput::pressedThisFrame());
    EXPECT_FALSE(PointerInput::held());
}

TEST_F(CameraPointer, AKeyPressIsDownDuringTheNextFrameOnly) {
    Frame();
    EXPECT_FALSE(KeyInput::downThisFrame(Key::Escape));
    KeyInput::Press(Key::Escape);
    EXPECT_FALSE(KeyInput::downThisFrame(Key::Escape))
        << "the frame the press arrived in has already read its keys";
    Frame();
    EXPECT_TRUE(KeyInput::downThisFrame(Key::Escape));
    Frame();
    EXPECT_FALSE(KeyInput::downThisFrame(Key::Escape));
}

} // namespace
} // namespace Vek::Engine
